// The account screen: name, default mode, signed initial balance, currency and creation date.
#include "entry/CAccountDlg.h"

#include <algorithm>

#include "entry/AccountRules.h"
#include "entry/NameTable.h"
#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "ledger/RecordText.h"
#include "resources/AccountDlgTemplate.h"
#include "resources/DialogTemplates.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Position in the currency list, counted from 0, so a new account starts on the second entry.
constexpr std::uint32_t kNewAccountCurrency = 1;

} // namespace

using namespace AccountDlg;

CAccountDlg::CAccountDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t accountKey,
                         std::string initialName, AccountPurpose purpose)
    : ScreenFrame(backend, app.platform(), AccountDlgTemplate()), app_(app),
      accountKey_(accountKey), initialName_(std::move(initialName)), purpose_(purpose) {
    BindKeyboard(kKeyboardPicture, kNameField);
    BindKeyboard(kKeypadPicture, kBalanceField);
}

bool CAccountDlg::IsFirstRun() const {
    return purpose_ == AccountPurpose::FirstRun;
}

// Fills both lists before selecting in them, then takes either the stored account or the values
// for a new one. The date control and the sign buttons are set after the branch, from
// creationDate_ and credit, so both paths must set these.
void CAccountDlg::OnInitDialog() {
    LimitText(kNameField, static_cast<int>(kNameInputLimit));
    LimitText(kBalanceField, kAmountTextLimit);
    SetText(kNameField, initialName_);
    for (const std::string& name : RecordNames(app_, kModeTable))
        AddItem(kModeList, name);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);

    bool credit = true;
    AccountRecord& account = stored_;
    // A key that cannot be read is shown like a new account.
    if (accountKey_ != 0 && app_.GetAccount(accountKey_, account)) {
        // A default mode no longer in the table has no position; the first mode is then selected
        // instead.
        int mode = PositionOfKey(app_, kModeTable, account.defaultModeKey);
        Select(kModeList, mode == kNoSelection ? 0 : mode);
        Select(kCurrencyList, static_cast<int>(account.currencyIndex));
        credit = account.initialBalance >= 0;
        // ShowStoredBalance reads both the selected currency and credit_, so the two must be set
        // before it is called.
        credit_ = credit;
        ShowStoredBalance();
        creationDate_ = account.creationDate;
        SetText(kBalanceLabel, std::string(LoadString(kBalanceOnText)) + " " +
                                   app_.FormatDate(creationDate_, true));
        Enable(kCreationDate, false);
    } else {
        Select(kModeList, 0);
        Select(kCurrencyList, static_cast<int>(kNewAccountCurrency));
        creationDate_ = app_.Now();
    }
    SetDate(kCreationDate, creationDate_);
    ShowSign(credit);

    if (IsFirstRun()) {
        Show(kControlCancel, false);
        MessageBox(LoadString(kFirstRunMessage));
    }
}

// The balance field holds only the amount; its sign lives in credit_ and shows as the visible pair
// of buttons and the text colour. Tapping minus in the credit pair, or plus in the debit pair,
// comes back here through OnTap with the other sign.
void CAccountDlg::ShowSign(bool credit) {
    credit_ = credit;
    Show(kCreditPlus, credit);
    Show(kCreditMinus, credit);
    Show(kDebitPlus, !credit);
    Show(kDebitMinus, !credit);
    SetTextColor(kBalanceField, AmountColor(!credit));
    SetFocus(kBalanceField);
    Invalidate(kBalanceField);
}

void CAccountDlg::OnTap(int id) {
    if (id == kCreditMinus)
        return ShowSign(false);
    if (id == kDebitPlus)
        return ShowSign(true);
    ScreenFrame::OnTap(id);
}

void CAccountDlg::ShowStoredBalance() {
    const auto chosen = static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    // Converts from the account's stored currency to the selected one: -50 with a factor of 2
    // gives -100, shown as 100 with the sign left to credit_.
    const Amount balance =
        stored_.initialBalance * app_.ConversionFactor(stored_.currencyIndex, chosen);
    shownBalance_ = app_.FormatAmount(balance < 0 ? -balance : balance);
    // Text and sign are remembered together as the baseline that BalanceEdited compares with.
    shownCredit_ = credit_;
    SetText(kBalanceField, shownBalance_);
}

// A new account always counts as edited, since there is no stored balance to keep. For an existing
// one, flipping the sign alone is enough, even with the same digits.
bool CAccountDlg::BalanceEdited() const {
    return accountKey_ == 0 || Text(kBalanceField) != shownBalance_ || credit_ != shownCredit_;
}

void CAccountDlg::OnSelChange(int id) {
    // An existing account's balance not yet retyped follows the currency it will be stored in.
    if (id == kCurrencyList && !BalanceEdited())
        ShowStoredBalance();
}

bool CAccountDlg::OnEditChange(int id) {
    return id != kBalanceField || AcceptAmountEdit(*this, app_, kBalanceField);
}

void CAccountDlg::OnDateClosed(int id) {
    if (id != kCreationDate)
        return;
    // The check can accept a date by widening the history, so the month count it returns is stored
    // along with the date.
    CreationDateCheck check =
        CheckCreationDate(app_.Now(), Date(kCreationDate), app_.settings().historyMonths);
    if (!check.accepted) {
        // creationDate_ still holds the last accepted date, so the control goes back to it. OnOK
        // also reads creationDate_, not the control.
        SetDate(kCreationDate, creationDate_);
        return MessageBox(LoadString(kMsgAccountTooOld));
    }
    // The wider history stays even when the screen is then cancelled.
    app_.settings().historyMonths = static_cast<std::uint8_t>(check.historyMonths);
    creationDate_ = Date(kCreationDate);
}

void CAccountDlg::OnOK() {
    AccountForm form{Text(kNameField),
                     Text(kBalanceField),
                     credit_,
                     KeyAtPosition(app_, kModeTable, Selection(kModeList)),
                     static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0)),
                     creationDate_,
                     BalanceEdited()};
    // A nonzero refusal is the id of the text to show; nothing has been written at that point.
    if (int refusal = AccountFormRefusal(app_, form, accountKey_))
        return MessageBox(LoadString(refusal));
    const WriteResult saved = SaveAccount(app_, form, accountKey_);
    // A refused write keeps the screen as it is, with the ledger's reason.
    if (!saved)
        return MessageBox(saved.Message());
    // For a new account this replaces the 0, so the caller can read the written key from
    // accountKey() after OK.
    accountKey_ = saved.key();
    EndDialog(kResultOk);
}

void CAccountDlg::OnCancel() {
    // The first account cannot be skipped: the program needs one.
    if (IsFirstRun())
        return;
    EndDialog(kResultCancel);
}

} // namespace tb
