// First-install screen: three choices, the re-installation ones indented under their heading.
#include "resources/FirstInstallDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {kFirstInstallNewRadio, K::Radio, {6, 22, 150, 24}, "", 0, kStyleGroup},
    {kFirstInstallReinstallText, K::Static, {6, 50, 150, 20}},
    {kFirstInstallPreviousRadio, K::Radio, {14, 72, 142, 24}},
    {kFirstInstallFreshRadio, K::Radio, {14, 102, 142, 24}},
    {1498, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {57, 141, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialogFirstInstall, {0, 0, 160, 156}, "Tallybook", kControls};

} // namespace

const DialogTemplate& FirstInstallDlgTemplate() {
    return kTemplate;
}

} // namespace tb
