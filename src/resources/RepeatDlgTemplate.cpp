// Controls of the repetition screen on the 160 x 156 unit form.
#include "resources/RepeatDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace RepeatDlg;

// Describes the repetition screen as a constant table, wrapped in a template that is returned by
// reference. Each of the two labels sits 12 units above its input, as with 24 and 36 for the
// period. The OK and Cancel rectangles lie inside the bottom bar, and all three end at y 156, the
// form's lower edge, so they have to move together.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {.id = kPeriodLabel, .kind = K::Static, .rect = {4, 24, 150, 10}, .textId = kPeriodText},
    {kPeriodList, K::DropDown, {4, 36, 90, 12}},
    {.id = kCountLabel, .kind = K::Static, .rect = {4, 58, 150, 10}, .textId = kCountText},
    {kCountField, K::Edit, {4, 70, 40, 12}, "", 0, kStyleRight},
    {.id = kIndefinitelyBox,
     .kind = K::CheckBox,
     .rect = {4, 90, 100, 10},
     .textId = kIndefinitelyText},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kRepeatCaption};

} // namespace

const DialogTemplate& RepeatDlgTemplate() {
    return kTemplate;
}

} // namespace tb
