// The main screen: the entry form of a new operation and the doorway to every other
// screen through its buttons and the menu bar of menu 142.
#pragma once

#include <cstdint>
#include <vector>

#include "entry/MainForm.h"
#include "entry/OperationValidation.h"
#include "frame/ModifiableList.h"
#include "frame/ScreenCommands.h"
#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CMainDlg final : public ScreenFrame {
  public:
    // commands: the menu commands of other subsystems' screens, enabled when given.
    CMainDlg(DialogBackend& backend, CTallyApp& app, ScreenCommands commands = {});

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
    void OnCancel() override;
    void OnClose() override;

  private:
    OperationKind kind() const;
    FormState ReadState() const;
    bool Unlocked();
    void FillForm();
    void SelectAccountMode(const AccountRecord& account, int whenNotFound);
    // Shows the controls of the kind chosen: destination or mode, the amount's colour.
    void ShowKind(const FormShape& shape);

    void OnAccountChange();
    // The account selection change without "-Modify-": destination list, mode, currency.
    void ShowSelectedAccount();
    void OnKindChange();
    void OnTransferWithOneAccount();
    void OnModeChange();
    void OnTypeChange();
    void OnRepeatChoice();
    void OnRepeatButton();
    void ShowRepetition();
    void OnRepeatListCommand();
    void OnSecurity();
    EntryForm ReadForm() const;
    // Stores the form's operation; false (the reason shown, the form kept) when it is not stored.
    bool OnValidate();
    bool StoreTransfer(OperationRecord& source, std::uint32_t accountKey);
    // The balance alert and the budget gauge after an operation is stored.
    void AfterStoring(const OperationRecord& operation);
    void AlertBalance(std::uint32_t accountKey);
    void ShowBudgetGauge(std::uint32_t typeKey, bool income);
    void ResetForm();

    // The list screens the "-Modify-" entries and the menu open; each returns the key chosen there.
    ModifiableList::Editor AccountEditor();
    ModifiableList::Editor ModeEditor();
    ModifiableList::Editor TypeEditor();
    void OnTypesCommand();
    // Back to an expense when the transfer lost its second account.
    void AfterAccountsEdited();

    CTallyApp& app_;
    ScreenCommands commands_;
    ModifiableList accounts_;
    ModifiableList modes_;
    ModifiableList types_;
    std::vector<std::uint32_t> destinationKeys_; // the account key of each destination row
    LedgerDate shownDate_ = 0;
    std::uint32_t repeatSettings_ = 0;
    std::int32_t repeatCount_ = 0;
};

} // namespace tb
