// Controls of the history length screen on the 160 x 156 unit form.
#include "resources/HistoryLengthDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace HistoryLengthDlg;

// Describes the screen as fixed data, from which the template below is built. The rows run
// downwards without touching: the first label ends at 40, the list spans 44 to 56 and the second
// label starts at 60. OK lies within the bottom bar, both ending at 156, the form's height.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kKeepLabel, .kind = K::Static, .rect = {4, 30, 152, 10}, .textId = kKeepText},
    {kMonthsList, K::DropDown, {4, 44, 80, 12}},
    {.id = kArchivesLabel, .kind = K::Static, .rect = {4, 60, 152, 10}, .textId = kArchivesText},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& HistoryLengthDlgTemplate() {
    return kTemplate;
}

} // namespace tb
