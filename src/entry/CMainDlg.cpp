// The main screen: fills the entry form from the tables, reshapes it on every selection change,
// and opens the other screens from its buttons and menu.
#include "entry/CMainDlg.h"

#include "entry/CAccountDlg.h"
#include "entry/CRepeatDlg.h"
#include "entry/CRepeatListDlg.h"
#include "entry/ChequeMemo.h"
#include "entry/ListCommands.h"
#include "entry/OperationValidation.h"
#include "frame/AmountField.h"
#include "frame/CQuickPopupDlg.h"
#include "frame/EnsureUnlocked.h"
#include "ledger/Amounts.h"
#include "ledger/Balances.h"
#include "ledger/Budgets.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "resources/Bitmaps.h"
#include "resources/MainDlgTemplate.h"
#include "resources/HelpFile.h"
#include "strings/ProgramVersion.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace MainDlg;

namespace {

// Longer amount texts would pass the float's precision; the field takes no more.

constexpr const char* kStoreBeforeClosingQuestion =
    "The operation you typed is not stored yet.\nStore it before closing?";

// Panel labels: right-aligned on one line at fixed pixel places of their panel.
constexpr Rect kAmountLabelRect{0, 80, 49, 95};
constexpr Rect kModeLabelRect{0, 108, 104, 123};
constexpr Rect kReconciledLabelRect{0, 7, 148, 22};

// Screens of other subsystems: their buttons and menu commands stay disabled until the program
// hands them in.
constexpr int kLaterButtons[] = {kEditButton, kTotalsButton, kHistoryButton};
constexpr int kLaterCommands[] = {
    kCmdImport,
    kCmdExport,
    kCmdBrightfoldManager,
    kCmdPersonalizeAccounts,
    kCmdDelayedPayment,
    kCmdCurrencyConversion,
    kCmdBankingFees,
    kCmdHistoryLength,
    kCmdIrSynchronisation,
    kCmdSecurity,
};

// Disables a menu item only when it is listed in kLaterCommands and has no entry in commands. Just
// the direct children of each top menu are examined, so a listed command nested deeper would stay
// as the menu resource has it.
MenuBar MainMenuBar(const ScreenCommands& commands) {
    MenuBar bar = MenuBarFrom(MainMenu());
    for (MenuEntry& menu : bar) {
        for (MenuEntry& item : menu.children) {
            for (int later : kLaterCommands) {
                if (item.command == later && commands.count(later) == 0)
                    item.enabled = false;
            }
        }
    }
    return bar;
}

// The rectangle is relative to the panel and is moved to the panel's place before drawing: with a
// panel whose top is 100, a label top of 108 is drawn at 208.
void DrawLabel(DrawItem& item, const Rect& rect, int textId) {
    TextStyle style;
    style.font = item.font;
    style.color = item.textColor;
    style.align = TextAlign::Right;
    item.surface.Text(rect.Offset(item.rect.left, item.rect.top), LoadString(textId), style);
}

} // namespace

CMainDlg::CMainDlg(DialogBackend& backend, CTallyApp& app, ScreenCommands commands)
    : ScreenFrame(backend, app.platform(), MainDlgTemplate()), app_(app),
      commands_(std::move(commands)), accounts_(*this, app, kAccountList),
      modes_(*this, app, kModeList), types_(*this, app, kTypeList) {
    BindKeyboard(kAmountKeypad, kAmountField);
    BindKeyboard(kMemoKeyboard, kMemoField);
}

// The row number is cast straight to the enum, so the rows FillForm adds to kKindList must keep
// the order of OperationKind.
OperationKind CMainDlg::kind() const {
    return static_cast<OperationKind>(Selection(kKindList));
}

// Gathers what ShapeForm needs from the controls and the repetition fields. When the selected mode
// cannot be read, the cheque counter becomes kNoChequeNumbering rather than the zero of the empty
// record.
FormState CMainDlg::ReadState() const {
    ModeRecord mode{};
    const bool hasMode = app_.GetMode(modes_.SelectedKey(), mode);
    return {kind(), repeatSettings_, repeatCount_,
            hasMode ? mode.chequeCounter : kNoChequeNumbering};
}

// Returns a function and opens nothing itself; the list object decides when to run it.
ModifiableList::Editor CMainDlg::AccountEditor() {
    return [this] { return RunAccountList(backend(), app_); };
}

ModifiableList::Editor CMainDlg::ModeEditor() {
    return [this] { return RunModeList(backend(), app_); };
}

ModifiableList::Editor CMainDlg::TypeEditor() {
    // The kind is read when the editor is made, so the list screen opens on the types that matched
    // the form at that moment.
    const bool income = kind() == OperationKind::Income;
    return [this, income] { return RunTypeList(backend(), app_, income); };
}

bool CMainDlg::Unlocked() {
    return EnsureUnlocked(app_, backend());
}

void CMainDlg::OnInitDialog() {
    // First run: the program needs an account before anything can be entered.
    if (app_.counts().accounts == 0) {
        CAccountDlg first(backend(), app_, 0, LoadString(kFirstAccountName),
                          AccountPurpose::FirstRun);
        first.DoModal();
        // Counted again because the ledger, not the dialog's result, tells whether an account now
        // exists. Without one the main screen ends at once.
        if (app_.counts().accounts == 0)
            return EndDialog(kResultCancel);
    }
    backend().ShowWaitPopup(LoadString(kWaitText));
    // The order matters: FillForm loads the lists and selects the first account and the expense
    // kind, OnAccountChange then reads that account for its mode and currency, and ShowKind shapes
    // the form from the finished selections.
    FillForm();
    OnAccountChange();
    ShowKind(ShapeForm(ReadState()));
    app_.SetLocked((app_.settings().securityFlags & kSecurityLockOn) != 0);
    backend().HideWaitPopup();
}

void CMainDlg::FillForm() {
    LimitText(kMemoField, static_cast<int>(kMemoInputLimit));
    LimitText(kAmountField, kAmountTextLimit);
    SetMenuBar(MainMenuBar(commands_));
    // A later screen's button works once the program hands in its command.
    for (int id : kLaterButtons)
        Enable(id, commands_.contains(id));
    // shownDate_ keeps the last accepted date, to which OnDateClosed returns after a refusal.
    shownDate_ = app_.Now();
    SetDate(kDatePicker, shownDate_);

    // Row 0 means no repetition and row n means n months, so OnRepeatChoice can use the row number
    // as the count: choosing the fourth row, number 3, gives a repeatCount_ of 3. A row inserted
    // before the months would shift every count.
    AddItem(kRepeatList, LoadString(kNoText));
    for (int months = 1; months <= kRepeatEntryLastCount; ++months)
        AddItem(kRepeatList, std::to_string(months) + " " + LoadString(kMonthsText));
    AddItem(kRepeatList, LoadString(kIndefinitelyText));
    AddItem(kRepeatList, LoadString(kOtherText));
    Select(kRepeatList, kRepeatEntryNone);
    Show(kCustomRepeatButton, false);
    repeatSettings_ &= ~kRepeatChoiceBits;
    repeatCount_ = 0;

    Show(kDestinationList, false);
    Show(kTransferArrow, false);
    // These rows must follow the order of OperationKind, since kind() casts the position.
    for (int text : {kExpenseText, kIncomeText, kTransferText})
        AddItem(kKindList, LoadString(text));
    Select(kKindList, static_cast<int>(OperationKind::Expense));

    modes_.Fill(kModeTable);
    types_.Fill(kExpenseTypeTable);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    accounts_.Fill(kAccountTable);
    Select(kAccountList, 0);
}

// The caller chooses what an unknown default mode becomes: 0 falls back to the first row,
// kNoSelection leaves the list without a choice.
void CMainDlg::SelectAccountMode(const AccountRecord& account, int whenNotFound) {
    int position = modes_.rows().PositionOf(account.defaultModeKey);
    Select(kModeList, position >= 0 ? position : whenNotFound);
}

// Applies a shape worked out by ShapeForm. The amount field is redrawn explicitly so that the text
// already in it takes the new colour.
void CMainDlg::ShowKind(const FormShape& shape) {
    Show(kDestinationList, shape.destinationShown);
    Show(kTransferArrow, shape.destinationShown);
    Show(kModeList, shape.modeShown);
    SetTextColor(kAmountField, AmountColor(shape.amountInRed));
    Invalidate(kAmountField);
}

// --- Selection changes ---------------------------------------------------------------------

void CMainDlg::OnSelChange(int id) {
    switch (id) {
    case kAccountList:
        return OnAccountChange();
    case kKindList:
        return OnKindChange();
    case kModeList:
        return OnModeChange();
    case kTypeList:
        return OnTypeChange();
    case kRepeatList:
        return OnRepeatChoice();
    default:
        return;
    }
}

void CMainDlg::OnAccountChange() {
    // Three outcomes follow a choice of "-Modify-": an edited list goes through
    // AfterAccountsEdited, a refusal with the entry still selected stops here, and otherwise the
    // account now selected is shown as after a normal change.
    if (accounts_.IsModifyChosen()) {
        if (accounts_.Modify(AccountEditor()))
            return AfterAccountsEdited();
        // With no account "-Modify-" is also the first entry: a refused password must not loop.
        if (accounts_.IsModifyChosen())
            return;
    }
    ShowSelectedAccount();
}

// Brings everything that depends on the source account in line with it: the destinations of a
// transfer, the mode and the currency. It must run again whenever the account rows or the selected
// account change.
void CMainDlg::ShowSelectedAccount() {
    const std::uint32_t source = accounts_.SelectedKey();
    if (kind() == OperationKind::Transfer) {
        // Every account but the source, each row with its key.
        ClearItems(kDestinationList);
        // destinationKeys_ runs parallel to the visible rows, which skip the source. With accounts
        // 4, 7 and 9 and source 7, the rows stand for 4 and 9, so position 1 means 9 here although
        // accounts_ has 7 there.
        destinationKeys_.clear();
        const TableRows& rows = accounts_.rows();
        for (std::size_t i = 0; i < rows.keys.size(); ++i) {
            if (rows.keys[i] == source)
                continue;
            AddItem(kDestinationList, rows.names[i]);
            destinationKeys_.push_back(rows.keys[i]);
        }
        Select(kDestinationList, 0);
    }
    AccountRecord account{};
    (void)app_.GetAccount(source, account);
    // A transfer keeps its mode unselected, as OnKindChange leaves it.
    if (kind() != OperationKind::Transfer)
        SelectAccountMode(account, 0);
    Select(kCurrencyList, static_cast<int>(account.entryCurrencyIndex));
    SetFocus(kAmountField);
}

void CMainDlg::OnKindChange() {
    // A transfer needs a source and a different destination, so with fewer than two accounts the
    // form is not reshaped yet.
    if (kind() == OperationKind::Transfer && app_.counts().accounts < 2)
        return OnTransferWithOneAccount();
    AccountRecord account{};
    (void)app_.GetAccount(accounts_.SelectedKey(), account);
    // Read after the new kind is selected, so the shape already describes it; the same shape then
    // picks the table for the type list.
    const FormShape shape = ShapeForm(ReadState());
    ShowKind(shape);
    types_.Fill(shape.typeTable);
    if (shape.destinationShown) {
        OnAccountChange(); // fills the destination list
        Select(kModeList, kNoSelection);
        SetText(kMemoField, "");
    } else {
        // Unlike a change of account, a change of kind does not fall back to the first mode when
        // the default one is not found.
        SelectAccountMode(account, kNoSelection);
    }
    SetFocus(kAmountField);
}

void CMainDlg::OnTransferWithOneAccount() {
    // "Yes" selects the second entry, "-Modify-": the list screen, to create another account.
    if (Question(LoadString(kTransferQuestion))) {
        Select(kAccountList, 1);
        OnAccountChange();
    } else {
        // Going back to an expense lets the OnKindChange call below pass its transfer test and
        // restore the ordinary form.
        Select(kKindList, static_cast<int>(OperationKind::Expense));
    }
    OnKindChange();
}

void CMainDlg::OnModeChange() {
    if (modes_.IsModifyChosen()) {
        modes_.Modify(ModeEditor());
        return;
    }
    // One reading serves both the test and the memo, so the cheque number comes from the same mode
    // that was found to number cheques.
    const FormState state = ReadState();
    if (!ShapeForm(state).numbersCheques)
        return;
    // An empty result leaves the memo as the user typed it.
    if (auto memo = NumberedChequeMemo(Text(kMemoField), state.chequeCounter,
                                       static_cast<int>(kMemoInputLimit)))
        SetText(kMemoField, *memo);
}

void CMainDlg::OnTypeChange() {
    if (types_.IsModifyChosen())
        types_.Modify(TypeEditor());
}

// --- Repetition ----------------------------------------------------------------------------

void CMainDlg::OnRepeatChoice() {
    const int entry = Selection(kRepeatList);
    // The choice bits are cleared first, so a plain month count never keeps the "indefinitely" bit
    // of an earlier choice. The other bits of repeatSettings_ stay.
    repeatSettings_ &= ~kRepeatChoiceBits;
    if (entry == kRepeatEntryIndefinitely) {
        repeatSettings_ |= kRepeatIndefinitely;
        repeatCount_ = 0;
    } else if (entry == kRepeatEntryOther) {
        // The dialog works on its own values; they are copied back only after OK, and
        // ShowRepetition then decides whether the list or the button can present them.
        CRepeatDlg repeat(backend(), app_, repeatSettings_, repeatCount_);
        if (repeat.DoModal() != kResultOk)
            return Select(kRepeatList, repeatCount_);
        repeatSettings_ = repeat.repeatSettings();
        repeatCount_ = repeat.repeatCount();
        ShowRepetition();
    } else if (entry >= 0) {
        // The row number is the count in months, 0 for none. A negative position means no
        // selection and leaves the count alone.
        repeatCount_ = entry;
    }
}

void CMainDlg::OnRepeatButton() {
    CRepeatDlg repeat(backend(), app_, repeatSettings_, repeatCount_);
    // Cancelling keeps the current repetition, and the button with its text stays as it was.
    if (repeat.DoModal() != kResultOk)
        return;
    repeatSettings_ = repeat.repeatSettings();
    repeatCount_ = repeat.repeatCount();
    ShowRepetition();
}

// The button, with the repetition spelled out, and the list are shown as the shape asks. The
// list's row is set only while the list is shown, as the shape's entry is meant for it.
void CMainDlg::ShowRepetition() {
    const FormShape shape = ShapeForm(ReadState());
    SetText(kCustomRepeatButton, app_.RepeatText(repeatCount_, repeatSettings_));
    Show(kCustomRepeatButton, shape.customRepeatShown);
    Show(kRepeatList, shape.repeatListShown);
    if (shape.repeatListShown)
        Select(kRepeatList, shape.repeatEntry);
}

// --- Fields --------------------------------------------------------------------------------

bool CMainDlg::OnEditChange(int id) {
    // Edits in other fields are accepted unseen; only the amount is checked.
    return id != kAmountField || AcceptOperationAmountEdit(*this, app_, kAmountField);
}

void CMainDlg::OnDateClosed(int id) {
    if (id != kDatePicker)
        return;
    // The whole form is read because the limit is worked out from the source account and, in a
    // transfer, the destination account as well.
    const EntryForm form = ReadForm();
    const LedgerDate earliest =
        EarliestEntryDate(app_, form.accountKey, DestinationAccountKey(form));
    // The picked date is reduced to the start of its day, so its time of day has no part in the
    // comparison.
    if (StartOfDay(Date(kDatePicker)) < earliest) {
        SetDate(kDatePicker, shownDate_);
        MessageBox(LoadString(kFormerDateText));
        return;
    }
    shownDate_ = Date(kDatePicker);
}

// --- Commands ------------------------------------------------------------------------------

void CMainDlg::OnCommand(int id) {
    switch (id) {
    case kOkButton:
        OnValidate();
        break;
    case kCustomRepeatButton:
        OnRepeatButton();
        break;
    case kRepeatButton:
        if (Unlocked())
            OnRepeatListCommand();
        break;
    case kCmdSecurity:
        OnSecurity();
        break;
    case kCmdAbout:
        MessageBox(kProgramNameAndVersion);
        break;
    case kCmdHelpManual:
        ShowHelp(platform(), kHelpTopicMainContents);
        return;
    case kCmdAccounts:
        // The dependent fields are refreshed only when Edit reports a change to take over.
        if (accounts_.Edit(AccountEditor()))
            AfterAccountsEdited();
        return;
    case kCmdModes:
        modes_.Edit(ModeEditor());
        return;
    case kCmdTypes:
        if (Unlocked())
            OnTypesCommand();
        break;
    case kCmdBudgets:
        if (Unlocked())
            RunBudgetsCommand(backend(), app_);
        break;
    case kUpperPanel:
    case kLowerPanel:
        // Panels, not buttons: the lower panel has Cancel's id but is no Cancel here.
        return;
    default:
        // A command handed in by the program is run here; an id found neither above nor in
        // commands_ goes to the base class and skips the focus change below.
        if (!RunScreenCommand(id))
            return ScreenFrame::OnCommand(id);
        break;
    }
    // Cases that break end with the cursor back in the amount field, ready for the next entry;
    // those that return leave the focus alone.
    SetFocus(kAmountField);
}

void CMainDlg::OnRepeatListCommand() {
    CRepeatListDlg list(backend(), app_);
    list.DoModal();
    // Operations may have changed or gone there: the form shows the ledger afresh.
    Invalidate();
}

void CMainDlg::OnSecurity() {
    if (platform().password.Check("")) {
        MessageBox(LoadString(kNoPasswordText));
        return;
    }
    (void)RunScreenCommand(kCmdSecurity);
}

// The result says whether a command was found, not whether it succeeded. OnCommand relies on this
// to pass on only unknown ids.
bool CMainDlg::RunScreenCommand(int id) {
    const auto command = commands_.find(id);
    if (command == commands_.end())
        return false;
    command->second(backend(), app_);
    // The screen may have changed operations: the form shows the ledger afresh.
    Invalidate();
    // A settings screen may have changed the account's default mode or entry currency.
    AccountRecord account{};
    // The command has already run, so the answer is still true when there is no account to take
    // the mode and currency from.
    if (!app_.GetAccount(accounts_.SelectedKey(), account))
        return true;
    if (kind() != OperationKind::Transfer)
        SelectAccountMode(account, 0);
    Select(kCurrencyList, static_cast<int>(account.entryCurrencyIndex));
    return true;
}

void CMainDlg::OnOK() {
    // Enter stores the operation, as the OK button does; while the on-screen keyboard is up it
    // only ends the typing.
    if (IsInputPanelShown(platform().inputPanel))
        return;
    OnValidate();
}

void CMainDlg::OnCancel() {
    // Escape never closes the main screen: the program ends by closing its window.
}

void CMainDlg::OnClose() {
    // An amount typed and not stored is not lost without asking.
    if (!Text(kAmountField).empty() && Question(kStoreBeforeClosingQuestion) && !OnValidate())
        return;
    // Reached when the amount is empty, when the user declines to store it, or when OnValidate has
    // stored it. A failed validation keeps the window open with the entry intact.
    EndDialog(kResultOk);
}

// --- Validation ----------------------------------------------------------------------------

EntryForm CMainDlg::ReadForm() const {
    EntryForm form;
    form.kind = kind();
    form.accountKey = accounts_.SelectedKey();
    // The position is turned into a key only for a transfer and only inside destinationKeys_; in
    // other cases destinationKey keeps its initial value. The list may still hold rows from an
    // earlier transfer, so the kind must be tested too.
    const int destination = Selection(kDestinationList);
    if (form.kind == OperationKind::Transfer && destination >= 0 &&
        static_cast<std::size_t>(destination) < destinationKeys_.size())
        form.destinationKey = destinationKeys_[static_cast<std::size_t>(destination)];
    form.currencyPosition = Selection(kCurrencyList);
    form.modeKey = modes_.SelectedKey();
    form.typeKey = types_.SelectedKey();
    form.date = Date(kDatePicker);
    form.amountText = Text(kAmountField);
    form.memo = Text(kMemoField);
    form.repeatSettings = repeatSettings_;
    form.repeatCount = repeatCount_;
    form.reconciled = IsChecked(kReconciledCheck);
    return form;
}

// Returns true only once the operation is in the ledger, which OnClose needs before it may end the
// screen. Each failure shows its message and leaves the form filled.
bool CMainDlg::OnValidate() {
    const EntryForm form = ReadForm();
    BuiltOperation built = BuildOperation(app_, form);
    if (built.fault != EntryFault::None) {
        MessageBox(LoadString(EntryFaultMessage(built.fault)));
        return false;
    }
    // A transfer is two records and has its own path, which does its own alerts and reset.
    if (form.kind == OperationKind::Transfer)
        return StoreTransfer(built.record, DestinationAccountKey(form));
    std::uint32_t key = 0;
    // A record the ledger cannot take leaves the form filled, so nothing typed is lost.
    if (const WriteResult stored = StoreOperation(app_, built.record, key); !stored) {
        MessageBox(stored.Message());
        return false;
    }
    // The alerts work from the stored record, not from the controls, and come before the form is
    // emptied.
    AfterStoring(built.record);
    ResetForm();
    return true;
}

bool CMainDlg::StoreTransfer(OperationRecord& source, std::uint32_t accountKey) {
    // The income type is asked first: both halves are then stored in one change.
    CQuickPopupDlg picker(backend(), app_, QuickPopupForm::TransferType,
                          [this] { return RunTypeList(backend(), app_, true); });
    picker.DoModal();
    OperationRecord destination{};
    std::uint32_t sourceKey = 0;
    // The tb:: prefix is needed: inside the class, the plain name would find this method instead
    // of the free function that writes both halves.
    const WriteResult stored =
        tb::StoreTransfer(app_, source, picker.chosenTypeKey(), accountKey, destination, sourceKey);
    if (!stored) {
        MessageBox(stored.Message());
        return false;
    }
    // The source half is handled like any stored operation. The destination account gets its own
    // balance alert, and the gauge is asked for the income type of the other half.
    AfterStoring(source);
    AlertBalance(accountKey);
    ShowBudgetGauge(destination.typeKey, true);
    ResetForm();
    return true;
}

void CMainDlg::AfterStoring(const OperationRecord& operation) {
    AlertBalance(operation.accountKey);
    // An operation taking effect after today shows no gauge: one due tomorrow gets the balance
    // check only, while one at any hour of today gets both.
    if (app_.EffectiveDate(operation) <= EndOfDay(app_.Now()))
        ShowBudgetGauge(operation.typeKey, (operation.flags & kOpIncome) != 0);
}

void CMainDlg::AlertBalance(std::uint32_t accountKey) {
    if (BalanceAlertDue(app_.tables(), app_.Terms(), app_.Now(), accountKey))
        MessageBox(LoadString(kLimitPassedText));
}

void CMainDlg::ShowBudgetGauge(std::uint32_t typeKey, bool income) {
    const std::optional<int> percent =
        BudgetGaugePercent(app_.tables(), app_.Terms(), app_.Now(), typeKey, income);
    // No percentage means there is nothing to show for this type, so no popup opens.
    if (!percent)
        return;
    TypeRecord type{};
    (void)app_.GetType(typeKey, income, type);
    CQuickPopupDlg gauge(backend(), app_, QuickPopupForm::BudgetGauge);
    gauge.SetPopupText(LoadText(type.name));
    gauge.SetPercent(*percent);
    gauge.DoModal();
}

// Puts the form back for a new expense on the first account, dated now. The controls are set
// first, and the two handlers at the end then bring the fields and lists behind them in line.
void CMainDlg::ResetForm() {
    Select(kAccountList, 0);
    AccountRecord first{};
    (void)app_.GetAccount(accounts_.KeyAt(0), first);
    SelectAccountMode(first, kNoSelection);
    SetText(kMemoField, "");
    SetText(kAmountField, "");
    shownDate_ = app_.Now();
    SetDate(kDatePicker, shownDate_);
    Select(kTypeList, kNoSelection);
    Show(kCustomRepeatButton, false);
    Show(kRepeatList, true);
    Select(kRepeatList, kRepeatEntryNone);
    Select(kKindList, static_cast<int>(OperationKind::Expense));
    SetChecked(kReconciledCheck, false);
    // With the first row just selected, this clears the choice bits and sets repeatCount_ to 0;
    // otherwise the next operation would repeat like the last one.
    OnRepeatChoice();
    // Must follow the selection of Expense: it loads the type list again and hides the destination
    // list left by a transfer.
    OnKindChange();
}

// --- List screens --------------------------------------------------------------------------

void CMainDlg::OnTypesCommand() {
    // The comparison is true when income types were edited on an income form or expense types on
    // any other form; in the remaining cases the visible list is unaffected.
    const TypeListResult shown = RunTypesCommand(backend(), app_);
    // The list is refilled when it offers the table that was edited.
    if (shown.shown && shown.income == (kind() == OperationKind::Income))
        types_.Refill(shown.key);
}

void CMainDlg::AfterAccountsEdited() {
    // With a single account left a transfer has no destination, so the form returns to an expense
    // before the account is shown.
    if (app_.counts().accounts == 1 && kind() == OperationKind::Transfer) {
        Select(kKindList, static_cast<int>(OperationKind::Expense));
        OnKindChange();
    }
    // The refilled list may show another account at each position: the destination list, mode
    // and currency follow what is shown, so that what OK stores is what the form shows.
    if (!accounts_.IsModifyChosen())
        ShowSelectedAccount();
}

// --- Painting ------------------------------------------------------------------------------

void CMainDlg::OnDrawItem(DrawItem& item) {
    if (item.id == kUpperPanel) {
        // The bitmap covers the whole panel, so it has to be drawn before the labels.
        item.surface.Bitmap(kBitmapMainUpperPanel, {item.rect.left, item.rect.top}, item.rect);
        DrawLabel(item, kAmountLabelRect, kAmountLabelText);
        DrawLabel(item, kModeLabelRect, kModeText);
        return;
    }
    if (item.id == kLowerPanel) {
        item.surface.Bitmap(kBitmapMainLowerPanel, {item.rect.left, item.rect.top}, item.rect);
        DrawLabel(item, kReconciledLabelRect, kReconciledLabelText);
        return;
    }
    ScreenFrame::OnDrawItem(item);
}

} // namespace tb
