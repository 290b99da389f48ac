// Controls of the payment mode screen on the 160 x 156 unit form.
#include "resources/ModeDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1145, K::Static, {4, 24, 150, 10}, "Ajouter"},
    {1024, K::Edit, {4, 37, 132, 12}},
    {1281, K::Picture, {140, 34, 18, 17}, "", kBitmapKeyboard},
    {1026, K::CheckBox, {4, 58, 100, 10}, "Chèque"},
    {1290, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialogMode, {0, 0, 160, 156}, "Mode", kControls};

} // namespace

const DialogTemplate& ModeDlgTemplate() {
    return kTemplate;
}

} // namespace tb
