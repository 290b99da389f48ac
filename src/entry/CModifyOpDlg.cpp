// The modify screen: fills the form from the stored operation, refuses account and date changes
// the ledger cannot take, keeps the repetition controls in step with the record, and writes the
// operation with its transfer twin, or deletes both.
#include "entry/CModifyOpDlg.h"

#include "entry/CRepeatDlg.h"
#include "entry/MainForm.h"
#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/OperationChanges.h"
#include "ledger/RecordText.h"
#include "resources/ModifyOpDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace ModifyOpDlg;

namespace {

// The repetition controls a repetitive operation shows; the others show none.
constexpr int kRepetitionControls[] = {kMoreLabel, kRepeatList, kCustomRepeatButton,
                                       kDayLabel,  kDayList,    kYearDayPicker};

// The income bit decides, not the sign of the amount; both the amount's colour and the choice of
// type table go by it.
bool IsIncome(const OperationRecord& operation) {
    return (operation.flags & kOpIncome) != 0;
}

} // namespace

// Only the key and the lock are kept here. record_ stays zeroed until OnInitDialog reads the
// operation, so record() says nothing useful before the screen has opened.
CModifyOpDlg::CModifyOpDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t operationKey,
                           ReconcileLock lock)
    : ScreenFrame(backend, app.platform(), ModifyOpDlgTemplate()), app_(app), key_(operationKey),
      lock_(lock) {
    BindKeyboard(kAmountKeypad, kAmountField);
    BindKeyboard(kMemoKeyboard, kMemoField);
}

void CModifyOpDlg::OnInitDialog() {
    const std::optional<OperationRecord> stored = app_.tables().operations.ByKey(key_);
    if (!stored)
        return EndDialog(kResultCancel);
    // From here on the screen works on this copy: account, date, flag and repetition changes go
    // into record_, and the table sees them when OnOK writes.
    record_ = *stored;
    LimitText(kMemoField, static_cast<int>(kMemoInputLimit));
    LimitText(kAmountField, kAmountTextLimit);
    // Needs record_ loaded first: its flags and keys choose the tables listed and the rows
    // selected.
    FillLists();
    SetText(kAmountField, app_.FormatAmount(record_.amount));
    SetTextColor(kAmountField, AmountColor(!IsIncome(record_)));
    SetText(kMemoField, LoadText(record_.memo));
    SetDate(kDatePicker, record_.date);
    for (const std::string& entry : RepeatListItems())
        AddItem(kRepeatList, entry);

    // The reconciled box and the repetition controls exclude each other. The repeat list was
    // filled above in either case, because ShowRepetition selects a row in it but does not fill
    // it.
    if (record_.flags & kOpRepetitive) {
        Show(kReconciledBox, false);
        Show(kMoreLabel, true);
        ShowRepetition();
    } else {
        for (int id : kRepetitionControls)
            Show(id, false);
        SetChecked(kReconciledBox, (record_.flags & kOpReconciled) != 0);
    }
    SetFocus(kAmountField);
}

// Currencies go by row number, which is the record's currencyIndex itself. Types, accounts and
// modes keep their TableRows, so that a row can be turned back into a key when the form is read.
void CModifyOpDlg::FillLists() {
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    Select(kCurrencyList, static_cast<int>(record_.currencyIndex));

    types_ = RecordRows(app_, IsIncome(record_) ? kIncomeTypeTable : kExpenseTypeTable);
    for (const std::string& name : types_.names)
        AddItem(kTypeList, name);
    const int type = types_.PositionOf(record_.typeKey);
    // A type key without a row gives a negative position, and the first row is selected instead.
    // OnOK reads the key from the selected row, so an untouched list then hands over that first
    // type.
    Select(kTypeList, type >= 0 ? type : 0);

    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    Select(kAccountList, accounts_.PositionOf(record_.accountKey));

    // A transfer half gets one fixed row and returns before modes_ is filled. The selected row
    // then has no mode record behind it when OnOK asks modes_ for a key.
    if (record_.flags & kOpTransfer) {
        AddItem(kModeList, LoadString(kTransferText));
        Select(kModeList, 0);
        return;
    }
    modes_ = RecordRows(app_, kModeTable);
    for (const std::string& name : modes_.names)
        AddItem(kModeList, name);
    const int mode = modes_.PositionOf(record_.modeKey);
    Select(kModeList, mode >= 0 ? mode : 0);
}

// Redraws the repetition controls from record_ alone, so it has to run after each change of the
// rule. It reads nothing back from the controls: a choice not yet put in the record would be lost
// here.
void CModifyOpDlg::ShowRepetition() {
    const RepeatControlsShape shape = ShapeRepeatControls(record_);
    Show(kRepeatList, shape.listShown);
    if (shape.listShown)
        Select(kRepeatList, shape.listEntry);
    SetText(kCustomRepeatButton, shape.buttonText);
    Show(kCustomRepeatButton, shape.buttonShown);

    // The rows depend on the kind of day, month days or weekdays, and this method runs many times
    // on one screen. Without the clearing, the new rows would be added below the old ones.
    ClearItems(kDayList);
    for (const std::string& item : RepeatDayItems(shape.day))
        AddItem(kDayList, item);
    Select(kDayList, shape.dayEntry);
    const bool yearly = shape.day == RepeatDay::YearDay;
    Show(kDayLabel, shape.day != RepeatDay::None);
    // The day list and the year picker never show together: a month day or weekday uses the list,
    // a day of the year the picker, and RepeatDay::None hides both along with the label.
    Show(kDayList, shape.day == RepeatDay::MonthDay || shape.day == RepeatDay::Weekday);
    Show(kYearDayPicker, yearly);
    if (yearly)
        SetDate(kYearDayPicker,
                YearlyAnchorDate(CivilDateOf(app_.Now()).year, record_.repeatAnchor));
}

// --- Changes -------------------------------------------------------------------------------

void CModifyOpDlg::OnSelChange(int id) {
    // Currency, type and mode need no case: nothing else on the screen depends on them, and OnOK
    // reads their selection.
    switch (id) {
    case kAccountList:
        return OnAccountChange();
    case kRepeatList:
        return OnRepeatEntry();
    case kDayList:
        // The record keeps the day chosen, so the controls show it again when they change.
        record_.repeatAnchor = AnchorFromControls(record_.repeatRule & kPeriodMask,
                                                  Selection(kDayList), 0, record_.repeatAnchor);
        return;
    default:
        return;
    }
}

// Checks the new account against the date in the picker before record_ takes it. A row without a
// key, or the account already in the record, changes nothing.
void CModifyOpDlg::OnAccountChange() {
    const std::uint32_t key = accounts_.KeyAt(Selection(kAccountList));
    if (key == 0 || key == record_.accountKey)
        return;
    if (const int refusal = AccountChangeRefusal(app_, record_, Date(kDatePicker), key)) {
        // record_ still holds the former account, as it is assigned after the check, so the list
        // can be set back from it before the reason is shown.
        Select(kAccountList, accounts_.PositionOf(record_.accountKey));
        return MessageBox(LoadString(refusal));
    }
    record_.accountKey = key;
}

bool CModifyOpDlg::OnEditChange(int id) {
    return id != kAmountField || AcceptOperationAmountEdit(*this, app_, kAmountField);
}

void CModifyOpDlg::OnDateClosed(int id) {
    if (id == kYearDayPicker) {
        // A yearly anchor comes from the picked date alone, so no list row and no former anchor
        // are passed. The day list does the reverse in OnSelChange: it passes its row and the
        // former anchor, with 0 for the date.
        record_.repeatAnchor =
            AnchorFromControls(kPeriodYear, kNoSelection, Date(kYearDayPicker), 0);
        return;
    }
    if (id != kDatePicker)
        return;
    // The time of day is dropped before the comparison, and the record stores the date in that
    // form. A pick equal to the earliest date passes, since only a smaller one is refused.
    const LedgerDate picked = StartOfDay(Date(kDatePicker));
    if (picked < EarliestModifyDate(app_, record_)) {
        // Goes back to the last date accepted on this screen, which may already differ from the
        // stored one.
        SetDate(kDatePicker, record_.date);
        return MessageBox(LoadString(kFormerDateText));
    }
    record_.date = picked;
}

void CModifyOpDlg::OnCommand(int id) {
    switch (id) {
    case kReconciledBox:
        return OnReconciledBox();
    case kCustomRepeatButton:
        // Starts from the current rule and the repetitions left, unlike "Other..." in
        // OnRepeatEntry, which passes a count of 0. After Cancel the record is unchanged and the
        // controls need no redraw.
        if (ChooseRepetition(record_.repeatRule, record_.repeatsLeft))
            ShowRepetition();
        return;
    case kDeleteButton:
        return OnDelete();
    default:
        return ScreenFrame::OnCommand(id);
    }
}

void CModifyOpDlg::OnReconciledBox() {
    // The box has already changed; a closed lock asks before the change stands.
    const bool reconciled = IsChecked(kReconciledBox);
    // With an open lock the question is skipped. Answering no puts the box back and returns before
    // the flags are touched, so box and record stay in step.
    if (lock_ == ReconcileLock::Closed && !Question(LoadString(kReconcileLockedText)))
        return SetChecked(kReconciledBox, !reconciled);
    // One bit is set or cleared and the other flags keep their values. The complement is computed
    // as an int, hence the cast back to eight bits.
    if (reconciled)
        record_.flags |= kOpReconciled;
    else
        record_.flags &= static_cast<std::uint8_t>(~kOpReconciled);
}

void CModifyOpDlg::OnRepeatEntry() {
    const int entry = Selection(kRepeatList);
    if (entry != kRepeatEntryOther) {
        ApplyRepeatEntry(record_, entry);
        return ShowRepetition();
    }
    // "Other..." starts from a cleared monthly repetition; Cancel keeps the one there was.
    const OperationRecord before = record_;
    // The copy has to be taken before this call, which already changes the repetition in record_.
    ApplyRepeatEntry(record_, kRepeatEntryNone);
    if (!ChooseRepetition(record_.repeatRule, 0))
        record_ = before;
    // Needed after Cancel too: the list still stands on "Other..." and must return to the entry
    // that fits the restored record.
    ShowRepetition();
}

// The rule and count are passed by value, so the repetition screen works on its own copies and
// record_ changes on OK alone. Redrawing the controls is left to the callers.
bool CModifyOpDlg::ChooseRepetition(std::uint32_t repeatRule, std::int32_t count) {
    CRepeatDlg repeat(backend(), app_, repeatRule, count);
    if (repeat.DoModal() != kResultOk)
        return false;
    ApplyRepeatChoice(record_, repeat.repeatSettings(), repeat.repeatCount());
    return true;
}

// --- OK and Delete -------------------------------------------------------------------------

void CModifyOpDlg::OnOK() {
    // Gathers what the handlers did not put in record_ when it changed; account, date and the
    // reconciled flag are already there. The values go in by position, so their order must match
    // ModifyForm.
    const ModifyForm form{Text(kMemoField),
                          Text(kAmountField),
                          Selection(kCurrencyList),
                          modes_.KeyAt(Selection(kModeList)),
                          types_.KeyAt(Selection(kTypeList)),
                          Selection(kDayList),
                          Date(kYearDayPicker)};
    const ModifiedOperation modified = ApplyModifyForm(app_, record_, form);
    if (modified.refusal != 0)
        return MessageBox(LoadString(modified.refusal));
    // Both halves are written or neither; a refused write leaves the screen as it was.
    if (const WriteResult written = RewriteOperationWithTwin(app_.tables(), key_, modified.record);
        !written)
        return MessageBox(written.Message());
    // Reached after both refusals have returned, so record() gives the new record once the write
    // has succeeded.
    record_ = modified.record;
    EndDialog(kResultOk);
}

void CModifyOpDlg::OnDelete() {
    const unsigned index = app_.tables().operations.IndexOf(key_);
    // Index 0 means that the key is no longer in the table. It is turned into a failed result, so
    // a missing operation and a refused deletion are told through the same message below.
    const WriteResult removed = index == 0 ? WriteResult::Failed(FileError{FileCause::Generic, {}})
                                           : app_.DeleteOperation(index);
    if (!removed)
        return MessageBox(removed.Message());
    // The dialog result is the same as for Cancel, so this flag is what tells a caller that the
    // operation is gone.
    deleted_ = true;
    EndDialog(kResultCancel);
}

} // namespace tb
