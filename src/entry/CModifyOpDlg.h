// The modify screen (dialog 136): changes or deletes one stored operation, a transfer half
// together with its twin. Any screen opens it with the operation's key.
#pragma once

#include <cstdint>

#include "entry/ModifyRules.h"
#include "entry/RepeatControls.h"
#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CModifyOpDlg final : public ScreenFrame {
  public:
    // The operation with operationKey is read when the screen opens; an operation that is gone
    // closes it at once as cancelled. Nothing is written before OK or Delete.
    CModifyOpDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t operationKey,
                 ReconcileLock lock);

    // OK closes with kResultOk once the operation is rewritten; Delete closes with kResultCancel
    // once it is deleted, and deleted() says so.
    bool deleted() const { return deleted_; }
    // The working record: what OK wrote, or the changes made so far.
    const OperationRecord& record() const { return record_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnDateClosed(int id) override;
    void OnOK() override;

  private:
    void FillLists();
    void ShowRepetition();
    void OnAccountChange();
    void OnReconciledBox();
    void OnRepeatEntry();
    // Runs the repetition screen on a repetition; true when it was closed with OK.
    bool ChooseRepetition(std::uint32_t repeatRule, std::int32_t count);
    void OnDelete();

    CTallyApp& app_;
    std::uint32_t key_;
    ReconcileLock lock_;
    OperationRecord record_{};
    bool deleted_ = false;
    // The rows of the lists of records; each choice goes through its row's key.
    TableRows accounts_;
    TableRows modes_; // empty for a transfer half, whose list holds "Transfer" alone
    TableRows types_;
};

} // namespace tb
