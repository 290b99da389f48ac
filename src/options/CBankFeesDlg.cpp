// The bank fee rules screen: shows the rule of the chosen account and mode, refuses an incomplete
// form, and writes the rule before another pair is shown.
#include "options/CBankFeesDlg.h"

#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "ledger/CurrencyCodes.h"
#include "options/LeftChoice.h"
#include "resources/BankFeesDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace BankFeesDlg;

namespace {

// Edits one fee rule at a time, for the pair of account and mode shown last. ShowRule records that
// pair and the key of its rule, then fills the fields and captions; SaveShown reads the fields
// back and writes them under the recorded pair, not under whatever the lists have selected by
// then. A change in either list, OK and the delete button all pass through SaveShown, so a refused
// form or a failed write keeps the pair shown and the screen open.
constexpr int kAmountFields[] = {kFixedFeeField, kFee1Field, kLimit1Field, kFee2Field,
                                 kLimit2Field};

} // namespace

CBankFeesDlg::CBankFeesDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), BankFeesDlgTemplate()), app_(app) {
    BindKeyboard(kFixedFeeKeypad, kFixedFeeField);
    BindKeyboard(kFee1Keypad, kFee1Field);
    BindKeyboard(kFee2Keypad, kFee2Field);
    BindKeyboard(kLimit1Keypad, kLimit1Field);
    BindKeyboard(kLimit2Keypad, kLimit2Field);
}

void CBankFeesDlg::OnInitDialog() {
    for (int field : kAmountFields)
        LimitText(field, kAmountTextLimit);
    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    modes_ = RecordRows(app_, kModeTable);
    for (const std::string& name : modes_.names)
        AddItem(kModeList, name);
    Select(kAccountList, 0);
    Select(kModeList, 0);
    // Comes last because ShowRule takes the pair from the selections of both lists.
    ShowRule();
}

void CBankFeesDlg::ShowRule() {
    shownAccount_ = Selection(kAccountList);
    shownMode_ = Selection(kModeList);
    // A pair without a rule gives key 0, which SaveFeeRule later takes as the order to insert one.
    ruleKey_ = FindFeeRule(app_.tables(), accounts_.KeyAt(shownAccount_), modes_.KeyAt(shownMode_));
    const std::optional<BankFeeRecord> rule = app_.tables().bankFees.ByKey(ruleKey_);
    ShowTexts(ShownFeeTexts(rule ? &*rule : nullptr, app_.regional()));
    ShowCurrency();
}

void CBankFeesDlg::ShowTexts(const FeeTexts& texts) {
    SetText(kFixedFeeField, texts.fixedFee);
    SetText(kFee1Field, texts.fee1);
    SetText(kLimit1Field, texts.limit1);
    SetText(kFee2Field, texts.fee2);
    SetText(kLimit2Field, texts.limit2);
}

void CBankFeesDlg::ShowCurrency() {
    // The code of the shown account's currency, so that it follows the account chosen.
    AccountRecord account{};
    CurrencyRecord currency{};
    std::string code;
    // Each test guards the next: the currency is read only for an account that was found and an
    // index below kCurrencyCount. Records count from 1 and currencyIndex from 0, so index 0 reads
    // record 1. When a test fails, code stays empty and the captions show without a currency.
    if (app_.GetAccount(accounts_.KeyAt(shownAccount_), account) &&
        account.currencyIndex < kCurrencyCount &&
        app_.tables().currencies.Read(account.currencyIndex + 1, currency))
        code = IsoCurrencyCode(currency.isoNumber);
    SetText(kFixedFeeText, code + " " + LoadString(kFixedAmountText));
    const std::string lessThan = code + " " + LoadString(kLessThanText);
    SetText(kLimit1Text, lessThan);
    SetText(kLimit2Text, lessThan);
}

FeeTexts CBankFeesDlg::ReadTexts() const {
    return {Text(kFixedFeeField), Text(kFee1Field), Text(kLimit1Field), Text(kFee2Field),
            Text(kLimit2Field)};
}

// The form is checked before the keys, so an incomplete form is refused even when there is no pair
// to store it under.
bool CBankFeesDlg::SaveShown() {
    const std::optional<FeeForm> form = ReadFeeForm(ReadTexts(), app_.regional());
    if (!form || !IsValidFeeForm(*form)) {
        MessageBox(LoadString(kFormNotCompleteText));
        return false;
    }
    const std::uint32_t account = accounts_.KeyAt(shownAccount_);
    const std::uint32_t mode = modes_.KeyAt(shownMode_);
    // With key 0 for either half nothing is written, and true lets the user move on or close.
    if (account == 0 || mode == 0)
        return true;
    // ruleKey_ is updated by the call: after an insert it holds the new key, so a second save of
    // the same pair rewrites that rule instead of inserting another.
    return WriteTold(*this, SaveFeeRule(app_.tables(), account, mode, ruleKey_, *form));
}

void CBankFeesDlg::OnSelChange(int id) {
    if (id != kAccountList && id != kModeList)
        return;
    // LeaveChoice handles a single list; here two lists form one key, so its steps are done for
    // both together.
    const int chosenAccount = Selection(kAccountList);
    const int chosenMode = Selection(kModeList);
    if (chosenAccount == shownAccount_ && chosenMode == shownMode_)
        return;
    // The pair being left is saved first; a refused form keeps it chosen.
    Select(kAccountList, shownAccount_);
    Select(kModeList, shownMode_);
    if (!SaveShown())
        return;
    // The new pair is put back only after a successful save, and before ShowRule, which reads it
    // from the lists.
    Select(kAccountList, chosenAccount);
    Select(kModeList, chosenMode);
    ShowRule();
}

void CBankFeesDlg::OnCommand(int id) {
    if (id != kDeleteButton)
        return ScreenFrame::OnCommand(id);
    // Deleting is a save of the texts for no rule: they read as fixed fee 0 and fee1 0, which
    // RemovesFeeRule takes as a removal.
    ShowTexts(ShownFeeTexts(nullptr, app_.regional()));
    (void)SaveShown();
}

bool CBankFeesDlg::OnEditChange(int id) {
    for (int field : kAmountFields) {
        if (id == field)
            return AcceptAmountEdit(*this, app_, id);
    }
    return true;
}

void CBankFeesDlg::OnOK() {
    if (SaveShown())
        EndDialog(kResultOk);
}

} // namespace tb
