// Controls of the account screen on the 160 x 156 unit form.
#include "resources/AccountDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace AccountDlg;

// Describes the account screen as a constant table of controls, which the template below ties to
// its dialog id, size and title. The credit and debit pictures of each sign share one rectangle,
// and the hidden style decides which shows. The table starts in the credit state, plus on and
// minus off; changing to debit means swapping both pairs together, or the two signs would
// contradict each other.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {.id = kNameLabel, .kind = K::Static, .rect = {4, 21, 30, 10}, .textId = kNameText},
    {kNameField, K::Edit, {36, 19, 102, 12}},
    {kKeyboardPicture, K::Picture, {140, 16, 18, 17}, "", kBitmapKeyboard},
    {.id = kModeLabel, .kind = K::Static, .rect = {4, 36, 152, 10}, .textId = kModeLabelText},
    {kModeList, K::DropDown, {4, 47, 110, 12}},
    {.id = kBalanceLabel, .kind = K::Static, .rect = {4, 64, 152, 10}, .textId = kBalanceText},
    // The sign pictures act as buttons, so the keyboard reaches them too.
    {kCreditPlus, K::Picture, {4, 75, 18, 15}, "", kBitmapPlusOn, kStyleTabStop},
    {kDebitPlus, K::Picture, {4, 75, 18, 15}, "", kBitmapPlusOff, kStyleHidden | kStyleTabStop},
    {kCreditMinus, K::Picture, {24, 75, 18, 15}, "", kBitmapMinusOff, kStyleTabStop},
    {kDebitMinus, K::Picture, {24, 75, 18, 15}, "", kBitmapMinusOn, kStyleHidden | kStyleTabStop},
    {kBalanceField, K::Edit, {46, 77, 70, 12}, "", 0, kStyleRight},
    {kKeypadPicture, K::Picture, {120, 74, 18, 18}, "", kBitmapKeypad},
    {kCurrencyList, K::DropDown, {4, 95, 110, 12}},
    {.id = kCreationLabel, .kind = K::Static, .rect = {4, 114, 60, 10}, .textId = kCreationText},
    {kCreationDate, K::DatePicker, {66, 112, 72, 12}},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

// The form's height of 156 is where the bottom bar ends, 139 + 17; a taller form needs the bar and
// both buttons moved.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

// Returns a reference to the one constant template, which lives as long as the program.
const DialogTemplate& AccountDlgTemplate() {
    return kTemplate;
}

} // namespace tb
