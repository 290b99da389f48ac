// The lock screen: a popup of 240 x 94 pixels at y 26 with the "Locking" check box and OK.
#include "resources/SecurityDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace SecurityDlg;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kLockBox, .kind = K::CheckBox, .rect = {20, 22, 120, 10}, .textId = kLockingText},
    {kControlOk, K::OwnerDraw, {57, 40, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 16, 160, 58}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& SecurityDlgTemplate() {
    return kTemplate;
}

} // namespace tb
