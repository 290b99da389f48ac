// Controls of the deferred debit screen on the 160 x 156 unit form.
#include "resources/DelayedPaymentDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace DelayedPaymentDlg;

// Describes the deferred debit form as constant data, reached through the accessor at the end. Two
// rows read as phrases, with a label before and after the drop-down. Labels sit two units lower
// than their lists, 42 against 40 and 60 against 58, to line up with the text inside. No control
// starts hidden, so any that a mode does not need is for the screen to handle.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {kModeList, K::DropDown, {4, 20, 110, 12}},
    {.id = kDayLabel, .kind = K::Static, .rect = {4, 42, 58, 10}, .textId = kDelayedUntilText},
    {kDayList, K::DropDown, {64, 40, 50, 12}},
    {.id = kOfMonthLabel, .kind = K::Static, .rect = {117, 42, 42, 10}, .textId = kOfMonthText},
    {.id = kDelayLabel, .kind = K::Static, .rect = {4, 60, 58, 10}, .textId = kWithDelayText},
    {kDelayList, K::DropDown, {64, 58, 50, 12}},
    {.id = kDaysLabel, .kind = K::Static, .rect = {117, 60, 42, 10}, .textId = kDaysText},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
};

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& DelayedPaymentDlgTemplate() {
    return kTemplate;
}

} // namespace tb
