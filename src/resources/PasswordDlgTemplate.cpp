// The password popup: 240 x 94 pixels at y 120, a masked field, OK and Cancel.
#include "resources/PasswordDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace PasswordDlg;

constexpr ControlTemplate kPasswordControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kPasswordField, K::Edit, {20, 20, 120, 12}, "", 0, kStylePassword},
    {kControlOk, K::OwnerDraw, {6, 40, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 40, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kPasswordTemplate{
    kDialog, {0, 74, 160, 58}, "", kPasswordControls, kTitleText};

} // namespace

const DialogTemplate& PasswordDlgTemplate() {
    return kPasswordTemplate;
}

} // namespace tb
