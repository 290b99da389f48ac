// Dialog template tables; full screens are 160 x 156 units (240 pixels wide).
#include "resources/DialogTemplates.h"

#include "resources/Bitmaps.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kDemoControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1000, K::DropDown, {3, 17, 75, 12}},
    {1001, K::DropDown, {82, 17, 75, 12}},
    {1003, K::DatePicker, {3, 32, 62, 12}},
    {1030, K::Static, {64, 34, 30, 10}, "Montant", 0, kStyleRight},
    {1004, K::Edit, {97, 32, 42, 12}, "", 0, kStyleRight},
    {1279, K::Picture, {141, 29, 18, 18}, "", kBitmapKeypad},
    {1031, K::Static, {3, 51, 24, 10}, "Mémo"},
    {1010, K::Edit, {28, 49, 111, 12}},
    {1281, K::Picture, {141, 47, 18, 17}, "", kBitmapKeyboard},
    {1277, K::CheckBox, {3, 66, 52, 10}, "Pointée"},
    {1494, K::Radio, {58, 66, 46, 10}, "Mensuel", 0, kStyleGroup},
    {1495, K::Radio, {106, 66, 50, 10}, "Annuel"},
    {1020, K::ListBox, {3, 79, 64, 42}},
    {1021, K::OwnerDraw, {70, 79, 78, 42}},
    {1469, K::ScrollBar, {148, 79, 9, 42}},
    {1022, K::Static, {3, 125, 40, 10}, "", 0, kStyleRight},
    {1023, K::Button, {46, 123, 40, 13}, "Minuteur"},
    {1011, K::OwnerDraw, {89, 122, 68, 16}, "", kBitmapWideButton},
    {1025, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr ControlTemplate kDemoChoiceControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1040, K::OwnerDraw, {26, 18, 108, 14}, "", kBitmapChoiceButton},
    {1041, K::OwnerDraw, {26, 34, 108, 14}, "", kBitmapChoiceButton},
    {1042, K::OwnerDraw, {26, 50, 108, 14}, "", kBitmapChoiceButton},
    {kControlCancel, K::OwnerDraw, {56, 67, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplates[] = {
    {kDialogDemo, {0, 0, 160, 156}, "Tallybook", kDemoControls},
    {kDialogDemoChoice, {0, 44, 160, 84}, "Choice", kDemoChoiceControls},
};

constexpr DialogTemplate kEmptyTemplate{0, {0, 0, 160, 156}, "", {}};

} // namespace

const DialogTemplate* FindDialogTemplate(int dialogId) {
    for (const DialogTemplate& entry : kTemplates) {
        if (entry.id == dialogId)
            return &entry;
    }
    return nullptr;
}

const DialogTemplate& DialogTemplateFor(int dialogId) {
    const DialogTemplate* found = FindDialogTemplate(dialogId);
    return found ? *found : kEmptyTemplate;
}

} // namespace tb
