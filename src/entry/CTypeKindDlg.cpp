// The expense-or-income popup before the type lists and the budgets.
#include "entry/CTypeKindDlg.h"

#include "resources/Bitmaps.h"
#include "resources/TypeKindDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kExpenseButton = 1179;
constexpr int kIncomeButton = 1180;

constexpr int kTitleText = 32794;
constexpr int kExpenseTypesText = 32870;
constexpr int kIncomeTypesText = 32871;
constexpr int kExpenseBudgetsText = 33030;
constexpr int kIncomeBudgetsText = 33031;

} // namespace

CTypeKindDlg::CTypeKindDlg(DialogBackend& backend, Platform& platform, TypeKindForm form)
    : ScreenFrame(backend, platform, TypeKindDlgTemplate()) {
    SetCaption(LoadString(kTitleText));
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
    choice_ = kTypeKindNone;
    EndDialog(kResultCancel);
}

} // namespace tb
