// The type screen: name, budget amount, currency and period; the budget walk through a table.
#include "entry/CTypeDlg.h"

#include <algorithm>

#include "entry/CVariationDlg.h"
#include "entry/TypeBudget.h"
#include "frame/AmountField.h"
#include "frame/TableNames.h"
#include "ledger/Amounts.h"
#include "ledger/BankFeeType.h"
#include "ledger/RecordText.h"
#include "resources/TypeDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace TypeDlg;

// Edits one type held in record_ and writes it through SaveType: on OK, and in the budget form
// also when the user picks another type. OnInitDialog fills the lists, loads the record or starts
// a new one, and lets ShowRecord put it into the controls. Changes of period and amount go through
// TypeBudget and ApplyPeriod as they happen, while the name and the currency are read from their
// controls just before saving. ShowRecord has to run before ApplyPeriod, which reads the period
// back from the list.
CTypeDlg::CTypeDlg(DialogBackend& backend, CTallyApp& app, bool income, TypeForm form,
                   std::uint32_t typeKey)
    : ScreenFrame(backend, app.platform(), TypeDlgTemplate()), app_(app), income_(income),
      form_(form), typeKey_(typeKey) {
    if (form == TypeForm::Budget)
        SetCaption(LoadString(kBudgetText));
    BindKeyboard(kKeyboardPicture, kNameField);
    BindKeyboard(kKeypadPicture, kBudgetField);
}

TableId CTypeDlg::Table() const {
    return income_ ? kIncomeTypeTable : kExpenseTypeTable;
}

void CTypeDlg::OnInitDialog() {
    if (form_ == TypeForm::Budget)
        SetText(kNameLabel, LoadString(kTypeText));
    // The lists are filled before ShowRecord runs, because it selects their entries by position.
    for (const std::string& text : BudgetPeriodTexts())
        AddItem(kPeriodList, text);
    LimitText(kNameField, static_cast<int>(kNameInputLimit));
    LimitText(kBudgetField, kAmountTextLimit);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);

    if (form_ == TypeForm::Budget) {
        Show(kNameField, false);
        Show(kKeyboardPicture, false);
        for (const std::string& name : RecordNames(app_, Table()))
            AddItem(kTypeList, name);
        Select(kTypeList, PositionOfKey(app_, Table(), typeKey_));
    } else {
        Show(kTypeList, false);
    }

    // Key 0, or a key GetType cannot load, starts from a new record.
    if (typeKey_ == 0 || !app_.GetType(typeKey_, income_, record_))
        record_ = NewTypeRecord();
    ShowRecord();

    if (form_ != TypeForm::Budget) {
        const std::string name = LoadText(record_.name);
        SetText(kNameField, name);
        if (form_ == TypeForm::Set && IsBankFeeType(record_)) {
            // The bank-fee type keeps its name: generated fees are booked to it.
            Enable(kNameField, false);
            Show(kKeyboardPicture, false);
        } else {
            SetFocus(kNameField);
        }
    }
    ApplyPeriod(true);
}

void CTypeDlg::ShowRecord() {
    SetText(kBudgetField, app_.FormatAmount(record_.budget));
    Select(kCurrencyList, static_cast<int>(record_.budgetCurrencyIndex));
    Select(kPeriodList, BudgetPeriodEntry(record_.budgetPeriodDays));
}

// Takes the period selected in the list into record_; the result of ApplyBudgetPeriod decides
// whether the variation button shows. With showBudget, a record left without a budget period also
// gets a zero in its amount field.
void CTypeDlg::ApplyPeriod(bool showBudget) {
    Show(kVariationButton, ApplyBudgetPeriod(record_, Selection(kPeriodList)));
    if (showBudget && record_.budgetPeriodDays == kBudgetNone)
        SetText(kBudgetField, app_.FormatAmount(0));
}

void CTypeDlg::OnCommand(int id) {
    if (id != kVariationButton)
        return ScreenFrame::OnCommand(id);
    // The variation screen edits its own copy, so leaving it without OK keeps record_ as it was.
    // Even after OK the new factors are written only when this type is saved.
    CVariationDlg variation(backend(), app_, typeKey_, record_);
    if (variation.DoModal() == kResultOk)
        record_ = variation.record();
}

void CTypeDlg::OnSelChange(int id) {
    if (id == kPeriodList)
        return ApplyPeriod(true);
    if (id == kTypeList)
        return SwitchType(Selection(kTypeList));
}

bool CTypeDlg::OnEditChange(int id) {
    if (id != kBudgetField)
        return true;
    if (!AcceptAmountEdit(*this, app_, kBudgetField))
        return false;
    const std::string text = Text(kBudgetField);
    // TypeBudget returns the period entry that goes with the typed amount. It must be selected
    // before ApplyPeriod, which reads the list. Text that ParseAmount turns down counts as 0.
    Select(kPeriodList,
           TypeBudget(record_, app_.ParseAmount(text).value_or(0), Selection(kPeriodList)));
    // The field already shows what was typed; it is not rewritten under the caret.
    ApplyPeriod(false);
    return true;
}

// Going from key 3 to key 5 saves record_ under 3 first, and only then sets typeKey_ to 5 and
// loads that type. Changing typeKey_ earlier would write the old budget to the new type.
void CTypeDlg::SwitchType(int position) {
    std::uint32_t next = KeyAtPosition(app_, Table(), position);
    if (next == 0 || next == typeKey_)
        return;
    // With nothing selected the position is negative; std::max makes it 0, as the unsigned cast
    // would turn -1 into 4294967295.
    record_.budgetCurrencyIndex = static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    // Moving on to another type saves this one; a refused save keeps it on screen.
    if (const WriteResult saved = SaveType(app_, income_, record_, typeKey_); !saved) {
        Select(kTypeList, PositionOfKey(app_, Table(), typeKey_));
        return MessageBox(saved.Message());
    }
    typeKey_ = next;
    if (!app_.GetType(typeKey_, income_, record_))
        record_ = NewTypeRecord();
    ShowRecord();
    ApplyPeriod(true);
}

void CTypeDlg::OnOK() {
    if (form_ != TypeForm::Budget) {
        const std::string name = Text(kNameField);
        if (name.empty())
            return;
        // Key 0 stands for a type not yet written, here and in the SaveType call below.
        std::uint32_t own = form_ == TypeForm::New ? 0 : typeKey_;
        if (int refusal = TypeNameRefusal(app_, income_, name, own))
            return MessageBox(LoadString(refusal));
        StoreText(record_.name, name);
    }
    ApplyPeriod(true);
    record_.budgetCurrencyIndex = static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    const WriteResult saved =
        SaveType(app_, income_, record_, form_ == TypeForm::New ? 0 : typeKey_);
    // A refused save returns before EndDialog, so the screen stays open with its input.
    if (!saved)
        return MessageBox(saved.Message());
    // A new type gets its key from the save; typeKey() hands it to the caller.
    typeKey_ = saved.key();
    EndDialog(kResultOk);
}

} // namespace tb
