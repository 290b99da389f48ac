// Controls of the expense-or-income popup: 240 x 111 pixels at y 40.
#include "resources/TypeKindDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace TypeKindDlg;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    // Captions follow the form: types or budgets.
    {kExpenseButton, K::OwnerDraw, {26, 22, 108, 14}, "", kBitmapChoiceButton},
    {kIncomeButton, K::OwnerDraw, {26, 42, 108, 14}, "", kBitmapChoiceButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 25, 160, 68}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& TypeKindDlgTemplate() {
    return kTemplate;
}

} // namespace tb
