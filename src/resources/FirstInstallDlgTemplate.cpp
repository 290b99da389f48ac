// First-install screen: three choices, the re-installation ones indented under their heading.
#include "resources/FirstInstallDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace FirstInstallDlg;

// Lays out the screen as a constant table that the template below wraps and the accessor hands
// out. Rectangles are left, top, width, height. Entries with designators jump from the rectangle
// to textId and leave the members between at their defaults. The indented radios start at 14
// rather than 6 and are 142 wide rather than 150, so both columns end at 156.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kNewRadio, K::Radio, {6, 22, 150, 24}, "", 0, kStyleGroup, kNewText},
    {.id = kReinstallLabel, .kind = K::Static, .rect = {6, 50, 150, 20}, .textId = kReinstallText},
    {.id = kPreviousRadio, .kind = K::Radio, .rect = {14, 72, 142, 24}, .textId = kPreviousText},
    {.id = kFreshRadio, .kind = K::Radio, .rect = {14, 102, 142, 24}, .textId = kFreshText},
    {kBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {57, 141, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kProductNameText};

} // namespace

const DialogTemplate& FirstInstallDlgTemplate() {
    return kTemplate;
}

} // namespace tb
