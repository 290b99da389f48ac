// The main screen (dialog 102): the entry form of a new operation and the doorway to every other
// screen through its buttons and the menu bar of menu 142.
#pragma once

#include <cstdint>

#include "entry/MainForm.h"
#include "entry/OperationValidation.h"
#include "entry/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CMainDlg final : public ScreenFrame {
  public:
    CMainDlg(DialogBackend& backend, CTallyApp& app);

    // The repetition chosen for the new operation.
    std::uint32_t repeatSettings() const { return repeatSettings_; }
    std::int32_t repeatCount() const { return repeatCount_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnDateClosed(int id) override;
    void OnDrawItem(DrawItem& item) override;
    void OnOK() override;

  private:
    OperationKind kind() const;
    bool Unlocked();
    void FillForm();
    void FillList(int id, TableId table, bool withModify);
    void FillTypes(bool income);
    void SelectAccountMode(const AccountRecord& account, int whenNotFound);
    void ShowAmountColour();

    void OnAccountChange();
    void OnKindChange();
    void OnModeChange();
    void OnTypeChange();
    void OnRepeatChoice();
    void OnRepeatButton();
    void ShowRepetition();
    void OnSecurity();
    EntryForm ReadForm() const;
    void OnValidate();
    void StoreTransferDestination(std::uint32_t sourceKey, std::uint32_t accountKey);
    void AlertBalance(std::uint32_t accountKey);
    void ShowBudgetGauge(std::uint32_t typeKey, bool income);
    void ResetForm();

    // The list screens of accounts, modes and types; each returns the key chosen there.
    std::uint32_t RunAccountList();
    std::uint32_t RunModeList();
    std::uint32_t RunTypeList(bool income);
    void OnTypesCommand();
    void RefillAccounts(std::uint32_t key);
    void RefillModes(std::uint32_t key);
    void RefillTypes(bool income, std::uint32_t key);

    CTallyApp& app_;
    LedgerDate shownDate_ = 0;
    std::uint32_t repeatSettings_ = 0;
    std::int32_t repeatCount_ = 0;
};

} // namespace tb
