// The expense-or-income popup before the type lists and the budgets.
#include "entry/CTypeKindDlg.h"

#include "resources/Bitmaps.h"
#include "resources/TypeKindDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace TypeKindDlg;

// Shows two buttons, labelled for types or budgets according to the form, and keeps the answer in
// choice_. A button sets choice_ and ends with OK; the caller reads choice() after DoModal.
CTypeKindDlg::CTypeKindDlg(DialogBackend& backend, Platform& platform, TypeKindForm form)
    : ScreenFrame(backend, platform, TypeKindDlgTemplate()) {
    const bool budgets = form == TypeKindForm::Budgets;
    SetSkin(kExpenseButton, kBitmapChoiceButton, budgets ? kExpenseBudgetsText : kExpenseTypesText,
            kWeightNormal);
    SetSkin(kIncomeButton, kBitmapChoiceButton, budgets ? kIncomeBudgetsText : kIncomeTypesText,
            kWeightNormal);
}

void CTypeKindDlg::OnCommand(int id) {
    if (id == kExpenseButton) {
        choice_ = kTypeKindExpense;
        return EndDialog(kResultOk);
    }
    if (id == kIncomeButton) {
        choice_ = kTypeKindIncome;
        return EndDialog(kResultOk);
    }
    ScreenFrame::OnCommand(id);
}

void CTypeKindDlg::OnOK() {
    // Cleared together with a Cancel result, so the caller sees no choice whichever of the two it
    // checks.
    choice_ = kTypeKindNone;
    EndDialog(kResultCancel);
}

} // namespace tb
