// The quick popup: 240 x 90 pixels at the top of the screen; the gauge is painted on its
// background, the picker's list and the message text share the middle.
#include "resources/QuickPopupDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace QuickPopupDlg;

constexpr ControlTemplate kQuickPopupControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kPopupText, K::Static, {2, 24, 156, 10}, "", 0, kStyleCenter},
    {kTypeList, K::DropDown, {20, 22, 120, 12}},
    {kBottomPicture, K::Picture, {0, 38, 160, 16}, "", kBitmapBottomBar},
};

constexpr DialogTemplate kQuickPopupTemplate{kDialog, {0, 0, 160, 55}, "", kQuickPopupControls};

} // namespace

const DialogTemplate& QuickPopupDlgTemplate() {
    return kQuickPopupTemplate;
}

} // namespace tb
