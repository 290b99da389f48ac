// Controls of the repetition screen on the 160 x 156 unit form.
#include "resources/RepeatDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1131, K::Static, {4, 24, 150, 10}, "Répéter tous les"},
    {1000, K::DropDown, {4, 36, 90, 12}},
    {1132, K::Static, {4, 58, 150, 10}, "Nombre de répétitions"},
    {1040, K::Edit, {4, 70, 40, 12}, "", 0, kStyleRight},
    {1039, K::CheckBox, {4, 90, 100, 10}, "Indéfiniment"},
    {1290, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialogRepeat, {0, 0, 160, 156}, "Répéter", kControls};

} // namespace

const DialogTemplate& RepeatDlgTemplate() {
    return kTemplate;
}

} // namespace tb
