// Controls of the type and budget screen on the 160 x 156 unit form.
#include "resources/TypeDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace TypeDlg;

// Describes the type and budget screen as one constant table and returns it by reference inside a
// template. The name field and the type list start at the same point, (36, 19), and neither is
// marked hidden, so the template itself does not settle which of them shows. The variation button
// does start hidden, and its caption comes from a string id in the last position. OK and Cancel
// lie within the bottom bar and end with it at y 156.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {.id = kNameLabel, .kind = K::Static, .rect = {4, 21, 30, 10}, .textId = kNameText},
    {kNameField, K::Edit, {36, 19, 102, 12}},
    {kKeyboardPicture, K::Picture, {140, 16, 18, 17}, "", kBitmapKeyboard},
    {kTypeList, K::DropDown, {36, 19, 120, 12}},
    {.id = kHintLabel, .kind = K::Static, .rect = {4, 38, 152, 18}, .textId = kHintText},
    {.id = kBudgetLabel, .kind = K::Static, .rect = {4, 62, 40, 10}, .textId = kBudgetText},
    {kBudgetField, K::Edit, {46, 60, 70, 12}, "", 0, kStyleRight},
    {kKeypadPicture, K::Picture, {120, 57, 18, 18}, "", kBitmapKeypad},
    {kCurrencyList, K::DropDown, {46, 78, 92, 12}},
    {.id = kPeriodLabel, .kind = K::Static, .rect = {4, 98, 40, 10}, .textId = kFrequencyText},
    {kPeriodList, K::DropDown, {46, 96, 92, 12}},
    {kVariationButton,
     K::OwnerDraw,
     {9, 117, 142, 14},
     "",
     kBitmapLongButton,
     kStyleHidden,
     kVariationCaption},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

// The caption follows the form: "Type", or "Budget" for the budget walk.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTypeText};

} // namespace

// Each call returns the same constant object, which callers can read but not adjust.
const DialogTemplate& TypeDlgTemplate() {
    return kTemplate;
}

} // namespace tb
