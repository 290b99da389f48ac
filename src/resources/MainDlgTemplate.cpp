// Controls of the main screen on the 160 x 156 unit form; the labels "Amount", "Mode" and
// "Reconciled" are painted by the panels at fixed pixel places, so the fields line up with them.
#include "resources/MainDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace MainDlg;

constexpr ControlTemplate kMainControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    // Upper panel (bitmap 321, 240 x 132 pixels) and what sits on it.
    {kUpperPanel, K::OwnerDraw, {0, 14, 160, 81}, "", kBitmapMainUpperPanel, kStyleNoTabStop},
    {kKindList, K::DropDown, {3, 18, 54, 12}},
    {kTypeLabel, K::Static, {59, 20, 19, 10}, "", 0, kStyleRight, kTypeText},
    {.id = kTypeList, .kind = K::DropDown, .rect = {80, 18, 77, 12}, .textId = kChooseText},
    {kAccountList, K::DropDown, {3, 32, 68, 12}},
    {kTransferArrow, K::Picture, {74, 32, 11, 12}, "", kBitmapTransferArrow, kStyleHidden},
    {kDestinationList, K::DropDown, {88, 32, 69, 12}, "", 0, kStyleHidden, kToAccountText},
    {kDatePicker, K::DatePicker, {3, 46, 62, 12}},
    {kMemoField, K::Edit, {68, 46, 70, 12}},
    {kMemoKeyboard, K::Picture, {140, 44, 18, 17}, "", kBitmapKeyboard},
    {kAmountField, K::Edit, {34, 63, 50, 12}, "", 0, kStyleRight},
    {kCurrencyList, K::DropDown, {87, 63, 50, 12}},
    {kAmountKeypad, K::Picture, {140, 61, 19, 18}, "", kBitmapMainKeypad},
    {kModeList, K::DropDown, {71, 80, 66, 12}},
    // Lower strip (bitmap 320, 240 x 35 pixels): repetition and the reconciled box.
    {kLowerPanel, K::OwnerDraw, {0, 95, 160, 22}, "", kBitmapMainLowerPanel, kStyleNoTabStop},
    {kRepeatList, K::DropDown, {2, 99, 52, 12}},
    {kCustomRepeatButton, K::Button, {2, 99, 52, 12}, "", 0, kStyleHidden},
    {kReconciledCheck, K::CheckBox, {101, 100, 10, 10}},
    // Buttons.
    {kRepeatButton, K::OwnerDraw, {3, 121, 37, 14}, "", kBitmapMainRepeat, 0, kRepeatCaption},
    {kOkButton, K::OwnerDraw, {49, 119, 62, 19}, "", kBitmapMainOk, 0, kValidateCaption},
    {kEditButton, K::OwnerDraw, {119, 121, 40, 14}, "", kBitmapMainEdit, 0, kEditCaption},
    {kTotalsButton, K::OwnerDraw, {20, 139, 40, 14}, "", kBitmapMainTotals, 0, kTotalsCaption},
    {kHistoryButton, K::OwnerDraw, {98, 139, 43, 14}, "", kBitmapMainHistory, 0, kHistoryCaption},
};

constexpr DialogTemplate kMainTemplate{
    kDialog, {0, 0, 160, 156}, "", kMainControls, kProductNameText};

} // namespace

const DialogTemplate& MainDlgTemplate() {
    return kMainTemplate;
}

} // namespace tb
