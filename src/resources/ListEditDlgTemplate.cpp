// Controls of the list screen on the 160 x 156 unit form: the names, then four buttons on a
// 240 x 76 pixel background.
#include "resources/ListEditDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {1018, K::ListBox, {2, 2, 156, 104}},
    {1290, K::Picture, {0, 109, 160, 47}, "", kBitmapListButtonArea},
    {1019, K::OwnerDraw, {14, 115, 55, 15}, "", kBitmapListButtonLeft},
    {1020, K::OwnerDraw, {90, 115, 55, 15}, "", kBitmapListButtonLeft},
    {1021, K::OwnerDraw, {14, 135, 55, 15}, "", kBitmapListButtonLeft},
    {kControlOk, K::OwnerDraw, {90, 135, 56, 15}, "", kBitmapListButtonRight},
};

constexpr DialogTemplate kTemplate{kDialogListEdit, {0, 0, 160, 156}, "Modifier", kControls};

} // namespace

const DialogTemplate& ListEditDlgTemplate() {
    return kTemplate;
}

} // namespace tb
