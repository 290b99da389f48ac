// Controls of the account preferences screen on the 160 x 156 unit form.
#include "resources/PersonalizeDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace PersonalizeDlg;

// Places three labelled lists, three check boxes and a block of limit controls, all constant data
// for the template below. The pictures come in pairs with one rectangle each: minus at 4 and plus
// at 24 on the row at 102, down at 4 and up at 24 on the row at 120. At most one picture of a pair
// should show at a time, and both must move together. Everything in the limit block, field and
// keypad included, starts hidden, so it appears only once something shows it.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kAccountLabel, .kind = K::Static, .rect = {2, 20, 64, 10}, .textId = kAccountText},
    {kAccountList, K::DropDown, {67, 18, 91, 12}},
    {.id = kCurrencyLabel, .kind = K::Static, .rect = {2, 35, 64, 10}, .textId = kCurrencyText},
    {kCurrencyList, K::DropDown, {67, 33, 91, 12}},
    {.id = kModeLabel, .kind = K::Static, .rect = {2, 50, 64, 10}, .textId = kDefaultModeText},
    {kModeList, K::DropDown, {67, 48, 91, 12}},
    {.id = kOperationAlertBox,
     .kind = K::CheckBox,
     .rect = {4, 65, 150, 10},
     .textId = kOperationAlertText},
    {.id = kSynchronisedBox,
     .kind = K::CheckBox,
     .rect = {4, 77, 150, 10},
     .textId = kSynchronisedText},
    {.id = kOverdraftAlertBox,
     .kind = K::CheckBox,
     .rect = {4, 89, 150, 10},
     .textId = kOverdraftAlertText},
    {kMinusOff, K::Picture, {4, 102, 18, 15}, "", kBitmapMinusOff, kStyleHidden},
    {kMinusOn, K::Picture, {4, 102, 18, 15}, "", kBitmapMinusOn, kStyleHidden},
    {kPlusOn, K::Picture, {24, 102, 18, 15}, "", kBitmapPlusOn, kStyleHidden},
    {kPlusOff, K::Picture, {24, 102, 18, 15}, "", kBitmapPlusOff, kStyleHidden},
    {kLimitField, K::Edit, {46, 104, 70, 12}, "", 0, kStyleRight | kStyleHidden},
    {kLimitKeypad, K::Picture, {120, 101, 18, 18}, "", kBitmapKeypad, kStyleHidden},
    {kDownOff, K::Picture, {4, 120, 18, 15}, "", kBitmapDownOff, kStyleHidden},
    {kDownOn, K::Picture, {4, 120, 18, 15}, "", kBitmapDownOn, kStyleHidden},
    {kUpOff, K::Picture, {24, 120, 18, 15}, "", kBitmapUpOff, kStyleHidden},
    {kUpOn, K::Picture, {24, 120, 18, 15}, "", kBitmapUpOn, kStyleHidden},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
};

// The lower picture row ends at 120 + 15 = 135, 4 units above the bottom bar, so another row does
// not fit without moving the others.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& PersonalizeDlgTemplate() {
    return kTemplate;
}

} // namespace tb
