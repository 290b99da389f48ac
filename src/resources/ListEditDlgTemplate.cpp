// Controls of the list screen on the 160 x 156 unit form: the names, then four buttons on a
// 240 x 76 pixel background.
#include "resources/ListEditDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace ListEditDlg;

constexpr ControlTemplate kControls[] = {
    {kNameList, K::ListBox, {2, 2, 156, 104}},
    {kButtonArea, K::Picture, {0, 109, 160, 47}, "", kBitmapListButtonArea},
    {kNewButton, K::OwnerDraw, {14, 115, 55, 15}, "", kBitmapListButtonLeft, 0, kNewText},
    {kSetButton, K::OwnerDraw, {90, 115, 55, 15}, "", kBitmapListButtonLeft, 0, kSetText},
    {kDeleteButton, K::OwnerDraw, {14, 135, 55, 15}, "", kBitmapListButtonLeft, 0, kDeleteCaption},
    {kControlOk, K::OwnerDraw, {90, 135, 56, 15}, "", kBitmapListButtonRight},
};

// The screen has no title bar; its window caption is written here, not in the string table.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "Modifier", kControls};

} // namespace

const DialogTemplate& ListEditDlgTemplate() {
    return kTemplate;
}

} // namespace tb
