// Controls of the bank fee rules screen on the 160 x 156 unit form: the fixed fee, then two tiers
// of a fee and its limit, each field with its keypad.
#include "resources/BankFeesDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace BankFeesDlg;

// Describes the bank fee screen as a constant table of controls, which the template below ties to
// its dialog id, size and title. Each keypad stands one unit right of its field and is centred on
// it: a field at y 50, 12 high, and a keypad at y 47, 18 high, both have their middle at 56. The
// second tier repeats the first 30 units lower, so a shift in one must be made in the other. The
// texts beside the fixed fee and above the limits start empty.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kAccountLabel, .kind = K::Static, .rect = {4, 20, 40, 10}, .textId = kAccountText},
    {kAccountList, K::DropDown, {46, 18, 110, 12}},
    {.id = kModeLabel, .kind = K::Static, .rect = {4, 34, 40, 10}, .textId = kModeText},
    {kModeList, K::DropDown, {46, 32, 110, 12}},
    {.id = kFixedTaxesLabel, .kind = K::Static, .rect = {2, 52, 25, 10}, .textId = kTaxesText},
    {kFixedFeeField, K::Edit, {28, 50, 34, 12}, "", 0, kStyleRight},
    {kFixedFeeKeypad, K::Picture, {63, 47, 18, 18}, "", kBitmapKeypad},
    {kFixedFeeText, K::Static, {83, 52, 76, 10}},
    {.id = kAndOrLabel, .kind = K::Static, .rect = {4, 68, 60, 10}, .textId = kAndOrText},
    {kLimit1Text, K::Static, {83, 80, 76, 10}},
    {.id = kFee1TaxesLabel, .kind = K::Static, .rect = {2, 94, 25, 10}, .textId = kTaxesText},
    {kFee1Field, K::Edit, {28, 92, 34, 12}, "", 0, kStyleRight},
    {kFee1Keypad, K::Picture, {63, 89, 18, 18}, "", kBitmapKeypad},
    {kLimit1Field, K::Edit, {83, 92, 34, 12}, "", 0, kStyleRight},
    {kLimit1Keypad, K::Picture, {118, 89, 18, 18}, "", kBitmapKeypad},
    {kLimit2Text, K::Static, {83, 110, 76, 10}},
    {.id = kFee2TaxesLabel, .kind = K::Static, .rect = {2, 124, 25, 10}, .textId = kTaxesText},
    {kFee2Field, K::Edit, {28, 122, 34, 12}, "", 0, kStyleRight},
    {kFee2Keypad, K::Picture, {63, 119, 18, 18}, "", kBitmapKeypad},
    {kLimit2Field, K::Edit, {83, 122, 34, 12}, "", 0, kStyleRight},
    {kLimit2Keypad, K::Picture, {118, 119, 18, 18}, "", kBitmapKeypad},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {.id = kDeleteButton,
     .kind = K::OwnerDraw,
     .rect = {92, 141, 66, 15},
     .bitmap = kBitmapDeleteButton,
     .textId = kDeleteCaption},
};

// The last keypads end at y 137 and the bottom bar starts at 139, so another row needs a taller
// form.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

// The same constant template is returned on each call, so callers share it and cannot alter it.
const DialogTemplate& BankFeesDlgTemplate() {
    return kTemplate;
}

} // namespace tb
