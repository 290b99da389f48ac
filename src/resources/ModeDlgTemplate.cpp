// Controls of the payment mode screen on the 160 x 156 unit form.
#include "resources/ModeDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace ModeDlg;

// Holds the screen's controls as constant data for the template below. The name field ends at 136
// and the keyboard picture beside it starts at 140, so widening the field by more than 4 units
// would run it under the picture. OK and Cancel both lie within the bottom bar, spanning 6 to 52
// and 107 to 154.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {.id = kAddLabel, .kind = K::Static, .rect = {4, 24, 150, 10}, .textId = kAddText},
    {kNameField, K::Edit, {4, 37, 132, 12}},
    {kKeyboardPicture, K::Picture, {140, 34, 18, 17}, "", kBitmapKeyboard},
    {.id = kChequeBox, .kind = K::CheckBox, .rect = {4, 58, 100, 10}, .textId = kChequeText},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kModeText};

} // namespace

const DialogTemplate& ModeDlgTemplate() {
    return kTemplate;
}

} // namespace tb
