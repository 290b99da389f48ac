// Controls of the account screen on the 160 x 156 unit form.
#include "resources/AccountDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1139, K::Static, {4, 21, 30, 10}, "Nom"},
    {1027, K::Edit, {36, 19, 102, 12}},
    {1281, K::Picture, {140, 16, 18, 17}, "", kBitmapKeyboard},
    {1140, K::Static, {4, 36, 152, 10}, "Mode le plus utilisé sur ce compte"},
    {1000, K::DropDown, {4, 47, 110, 12}},
    {1141, K::Static, {4, 64, 152, 10}, "Solde initial"},
    {1032, K::Picture, {4, 75, 18, 15}, "", kBitmapPlusOn},
    {1421, K::Picture, {4, 75, 18, 15}, "", kBitmapPlusOff, kStyleHidden},
    {1033, K::Picture, {24, 75, 18, 15}, "", kBitmapMinusOff},
    {1034, K::Picture, {24, 75, 18, 15}, "", kBitmapMinusOn, kStyleHidden},
    {1028, K::Edit, {46, 77, 70, 12}, "", 0, kStyleRight},
    {1263, K::Picture, {120, 74, 18, 18}, "", kBitmapKeypad},
    {1001, K::DropDown, {4, 95, 110, 12}},
    {1142, K::Static, {4, 114, 60, 10}, "Date de création"},
    {1003, K::DatePicker, {66, 112, 72, 12}},
    {1290, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialogAccount, {0, 0, 160, 156}, "Compte", kControls};

} // namespace

const DialogTemplate& AccountDlgTemplate() {
    return kTemplate;
}

} // namespace tb
