// Controls of the main screen on the 160 x 156 unit form; the labels "Amount", "Mode" and
// "Reconciled" are painted by the panels at fixed pixel places, so the fields line up with them.
#include "resources/MainDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kMainControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    // Upper panel (bitmap 321, 240 x 132 pixels) and what sits on it.
    {1209, K::OwnerDraw, {0, 14, 160, 81}, "", kBitmapMainUpperPanel},
    {1000, K::DropDown, {3, 18, 54, 12}},
    {1015, K::Static, {59, 20, 19, 10}, "Type", 0, kStyleRight},
    {1007, K::DropDown, {80, 18, 77, 12}},
    {1001, K::DropDown, {3, 32, 68, 12}},
    {1461, K::Picture, {74, 32, 11, 12}, "", kBitmapTransferArrow, kStyleHidden},
    {1002, K::DropDown, {88, 32, 69, 12}, "", 0, kStyleHidden},
    {1003, K::DatePicker, {3, 46, 62, 12}},
    {1010, K::Edit, {68, 46, 70, 12}},
    {1281, K::Picture, {140, 44, 18, 17}, "", kBitmapKeyboard},
    {1004, K::Edit, {34, 63, 50, 12}, "", 0, kStyleRight},
    {1005, K::DropDown, {87, 63, 50, 12}},
    {1279, K::Picture, {140, 61, 19, 18}, "", kBitmapMainKeypad},
    {1006, K::DropDown, {71, 80, 66, 12}},
    // Lower strip (bitmap 320, 240 x 35 pixels): repetition and the reconciled box.
    {1210, K::OwnerDraw, {0, 95, 160, 22}, "", kBitmapMainLowerPanel},
    {1009, K::DropDown, {2, 99, 52, 12}},
    {1097, K::Button, {2, 99, 52, 12}, "", 0, kStyleHidden},
    {1277, K::CheckBox, {101, 100, 10, 10}},
    // Buttons.
    {1008, K::OwnerDraw, {3, 121, 37, 14}, "", kBitmapMainRepeat},
    {1011, K::OwnerDraw, {49, 119, 62, 19}, "", kBitmapMainOk},
    {1012, K::OwnerDraw, {119, 121, 40, 14}, "", kBitmapMainEdit},
    {1013, K::OwnerDraw, {20, 139, 40, 14}, "", kBitmapMainTotals},
    {1014, K::OwnerDraw, {98, 139, 43, 14}, "", kBitmapMainHistory},
};

constexpr DialogTemplate kMainTemplate{kDialogMain, {0, 0, 160, 156}, "Tallybook", kMainControls};

} // namespace

const DialogTemplate& MainDlgTemplate() {
    return kMainTemplate;
}

} // namespace tb
