// The account preferences screen: shows an account's preferences, keeps the balance alert's
// pictures in step with the choices, and writes the account when it is left.
#include "options/CPersonalizeDlg.h"

#include <algorithm>

#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "options/LeftChoice.h"
#include "resources/PersonalizeDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace PersonalizeDlg;

// Edits the preferences of one account at a time. ShowAccount loads the record into the controls;
// SaveShown reads the account again, applies ReadForm to it and rewrites it. No control holds the
// sign and direction of the balance alert: plus_ and above_ carry them, taps on the pictures
// change them, and ApplyAlertShape sets the pictures and the limit field from these two and the
// alert box. Choosing another account or pressing OK saves first, and a failed write keeps the
// account chosen and the screen open.
CPersonalizeDlg::CPersonalizeDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), PersonalizeDlgTemplate()), app_(app) {
    BindKeyboard(kLimitKeypad, kLimitField);
}

void CPersonalizeDlg::OnInitDialog() {
    LimitText(kLimitField, kAmountTextLimit);
    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    modes_ = RecordRows(app_, kModeTable);
    for (const std::string& name : modes_.names)
        AddItem(kModeList, name);
    Select(kAccountList, 0);
    // Comes after the currency and mode lists are filled, because ShowAccount selects rows in
    // them.
    ShowAccount();
}

void CPersonalizeDlg::ShowAccount() {
    shownPosition_ = Selection(kAccountList);
    shownKey_ = accounts_.KeyAt(shownPosition_);
    AccountRecord account{};
    if (!app_.GetAccount(shownKey_, account)) {
        shownKey_ = 0;
        return;
    }
    Select(kCurrencyList, static_cast<int>(account.entryCurrencyIndex));
    const int mode = modes_.PositionOf(account.defaultModeKey);
    // A negative position, for a default mode the list does not hold, becomes the first row.
    Select(kModeList, std::max(mode, 0));
    SetChecked(kOperationAlertBox, (account.optionFlags & kAccountOperationAlert) != 0);
    SetChecked(kSynchronisedBox, (account.optionFlags & kAccountSynchronised) != 0);
    const OverdraftAlert alert = StoredAlert(account);
    // Must be set before ShowAlert, because ApplyAlertShape reads the box.
    SetChecked(kOverdraftAlertBox, alert.on);
    // For an alert that is off, AlertTurnedOn still supplies plus_ and above_, while its limit is
    // held back and the field emptied.
    ShowAlert(alert.on ? alert : AlertTurnedOn(account), alert.on);
    if (!alert.on)
        SetText(kLimitField, "");
}

void CPersonalizeDlg::ShowAlert(const OverdraftAlert& alert, bool limitText) {
    plus_ = alert.plus;
    above_ = alert.above;
    if (limitText)
        SetText(kLimitField, app_.FormatAmount(alert.limit));
    ApplyAlertShape();
}

void CPersonalizeDlg::ApplyAlertShape() {
    const AlertShape shape = ShapeAlert(IsChecked(kOverdraftAlertBox), plus_, above_);
    Show(kLimitField, shape.limitShown);
    Show(kLimitKeypad, shape.limitShown);
    Show(kMinusOn, shape.minusOnShown);
    Show(kMinusOff, shape.minusOffShown);
    Show(kPlusOn, shape.plusOnShown);
    Show(kPlusOff, shape.plusOffShown);
    Show(kDownOn, shape.downOnShown);
    Show(kDownOff, shape.downOffShown);
    Show(kUpOn, shape.upOnShown);
    Show(kUpOff, shape.upOffShown);
    SetTextColor(kLimitField, AmountColor(shape.limitInRed));
    // Has the field drawn again in the colour just set.
    Invalidate(kLimitField);
}

void CPersonalizeDlg::OnSelChange(int id) {
    if (id == kAccountList &&
        LeaveChoice(*this, id, shownPosition_, [this] { return SaveShown(); }))
        ShowAccount();
}

void CPersonalizeDlg::OnCommand(int id) {
    if (id != kOverdraftAlertBox)
        return ScreenFrame::OnCommand(id);
    // Unticking only reshapes the controls; plus_, above_ and the limit text stay, and ReadForm
    // passes them on with alert.on false.
    if (!IsChecked(kOverdraftAlertBox))
        return ApplyAlertShape();
    AccountRecord account{};
    (void)app_.GetAccount(shownKey_, account);
    // Ticking starts again from what the stored account gives, so it replaces the sign, direction
    // and limit on the form.
    const OverdraftAlert alert = AlertTurnedOn(account);
    ShowAlert(alert, true);
    SetFocus(kLimitField);
}

void CPersonalizeDlg::OnTap(int id) {
    // Only the "Off" pictures act here, each setting one flag: a tap on kMinusOff clears plus_ and
    // leaves above_ alone. Other taps go to the frame.
    switch (id) {
    case kMinusOff:
        plus_ = false;
        break;
    case kPlusOff:
        plus_ = true;
        break;
    case kDownOff:
        above_ = false;
        break;
    case kUpOff:
        above_ = true;
        break;
    default:
        return ScreenFrame::OnTap(id);
    }
    ApplyAlertShape();
}

bool CPersonalizeDlg::OnEditChange(int id) {
    return id != kLimitField || AcceptAmountEdit(*this, app_, kLimitField);
}

AccountPreferences CPersonalizeDlg::ReadForm() const {
    AccountPreferences form;
    // A negative selection would turn into a huge unsigned index, so it is raised to 0.
    form.entryCurrencyIndex = static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    form.defaultModeKey = modes_.KeyAt(Selection(kModeList));
    form.operationAlert = IsChecked(kOperationAlertBox);
    form.synchronised = IsChecked(kSynchronisedBox);
    form.alert.on = IsChecked(kOverdraftAlertBox);
    form.alert.plus = plus_;
    form.alert.above = above_;
    // A text that cannot be read as an amount counts as a limit of 0; this screen refuses no form.
    form.alert.limit = app_.ParseAmount(Text(kLimitField)).value_or(0);
    return form;
}

bool CPersonalizeDlg::SaveShown() {
    AccountRecord account{};
    // Without a readable account there is nothing to save, and true lets the user move on or
    // close.
    if (!app_.GetAccount(shownKey_, account))
        return true;
    ApplyPreferences(account, ReadForm());
    return WriteTold(*this, app_.tables().accounts.RewriteKey(shownKey_, account));
}

void CPersonalizeDlg::OnOK() {
    if (SaveShown())
        EndDialog(kResultOk);
}

} // namespace tb
