// Dialog template tables; full screens are 160 x 156 units (240 pixels wide).
#include "resources/DialogTemplates.h"

#include "resources/Bitmaps.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;

// The demonstration's own texts are written here in French, as its data are.
constexpr ControlTemplate kDemoControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {DemoDlg::kKindList, K::DropDown, {3, 17, 75, 12}},
    {.id = DemoDlg::kAccountList,
     .kind = K::DropDown,
     .rect = {82, 17, 75, 12},
     .textId = kChooseText},
    {DemoDlg::kDatePicker, K::DatePicker, {3, 32, 62, 12}},
    {DemoDlg::kAmountLabel, K::Static, {64, 34, 30, 10}, "Montant", 0, kStyleRight},
    {DemoDlg::kAmountField, K::Edit, {97, 32, 42, 12}, "", 0, kStyleRight},
    {DemoDlg::kAmountKeypad, K::Picture, {141, 29, 18, 18}, "", kBitmapKeypad},
    {DemoDlg::kMemoLabel, K::Static, {3, 51, 24, 10}, "Mémo"},
    {DemoDlg::kMemoField, K::Edit, {28, 49, 111, 12}},
    {DemoDlg::kKeyboardPicture, K::Picture, {141, 47, 18, 17}, "", kBitmapKeyboard},
    {DemoDlg::kReconciledCheck, K::CheckBox, {3, 66, 52, 10}, "Pointée"},
    {DemoDlg::kMonthlyRadio, K::Radio, {58, 66, 46, 10}, "Mensuel", 0, kStyleGroup},
    {DemoDlg::kYearlyRadio, K::Radio, {106, 66, 50, 10}, "Annuel"},
    {DemoDlg::kCurrencyList, K::ListBox, {3, 79, 64, 42}},
    {DemoDlg::kRowsPanel, K::OwnerDraw, {70, 79, 78, 42}, "", 0, kStyleNoTabStop},
    {DemoDlg::kRowsBar, K::ScrollBar, {148, 79, 9, 42}},
    {DemoDlg::kAmountText, K::Static, {3, 125, 40, 10}, "", 0, kStyleRight},
    {DemoDlg::kTimerButton, K::Button, {46, 123, 40, 13}, "Minuteur"},
    {DemoDlg::kChoiceButton, K::OwnerDraw, {89, 122, 68, 16}, "", kBitmapWideButton, 0, kOtherText},
    {DemoDlg::kBottomPicture, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

// The choices are 14 units high at a pitch of 16, which leaves a gap of two. At 240 pixels for 160
// units, their width of 108 units is 162 pixels, the exact width of kBitmapChoiceButton. Cancel
// ends at 67 + 15 = 82, inside the form's 84.
constexpr ControlTemplate kDemoChoiceControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {DemoChoiceDlg::kChoices[0], K::OwnerDraw, {26, 18, 108, 14}, "", kBitmapChoiceButton},
    {DemoChoiceDlg::kChoices[1], K::OwnerDraw, {26, 34, 108, 14}, "", kBitmapChoiceButton},
    {DemoChoiceDlg::kChoices[2], K::OwnerDraw, {26, 50, 108, 14}, "", kBitmapChoiceButton},
    {kControlCancel, K::OwnerDraw, {56, 67, 47, 15}, "", kBitmapCancelButton},
};

// Only templates listed here can be found by id; screens with an accessor of their own are not in
// this table. The choice popup starts at y 44 and ends at 128, within the 156 units of a full
// screen.
constexpr DialogTemplate kTemplates[] = {
    {DemoDlg::kDialog, {0, 0, 160, 156}, "Tallybook", kDemoControls},
    {DemoChoiceDlg::kDialog, {0, 44, 160, 84}, "Choice", kDemoChoiceControls},
};

// The fallback of DialogTemplateFor: a full-screen form without controls under id 0, which lets
// that function return a reference for any id.
constexpr DialogTemplate kEmptyTemplate{0, {0, 0, 160, 156}, "", {}};

} // namespace

// A linear search that returns a pointer into the constant table, so the caller neither owns nor
// frees it.
const DialogTemplate* FindDialogTemplate(int dialogId) {
    for (const DialogTemplate& entry : kTemplates) {
        if (entry.id == dialogId)
            return &entry;
    }
    return nullptr;
}

// For callers that cannot handle nullptr. An unknown id shows up only as a template whose id is 0
// and whose control list is empty, so use FindDialogTemplate where the difference matters.
const DialogTemplate& DialogTemplateFor(int dialogId) {
    const DialogTemplate* found = FindDialogTemplate(dialogId);
    return found ? *found : kEmptyTemplate;
}

} // namespace tb
