// Controls of the type and budget screen on the 160 x 156 unit form.
#include "resources/TypeDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1144, K::Static, {4, 21, 30, 10}, "Nom"},
    {1023, K::Edit, {36, 19, 102, 12}},
    {1281, K::Picture, {140, 16, 18, 17}, "", kBitmapKeyboard},
    {1002, K::DropDown, {36, 19, 120, 12}},
    {1302,
     K::Static,
     {4, 38, 152, 18},
     "Vous pouvez fixer un budget que vous ne souhaitez pas dépasser."},
    {1180, K::Static, {4, 62, 40, 10}, "Budget"},
    {1181, K::Edit, {46, 60, 70, 12}, "", 0, kStyleRight},
    {1265, K::Picture, {120, 57, 18, 18}, "", kBitmapKeypad},
    {1001, K::DropDown, {46, 78, 92, 12}},
    {1182, K::Static, {4, 98, 40, 10}, "Fréquence"},
    {1000, K::DropDown, {46, 96, 92, 12}},
    {1310, K::OwnerDraw, {9, 117, 142, 14}, "", kBitmapLongButton, kStyleHidden},
    {1290, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialogType, {0, 0, 160, 156}, "Type", kControls};

} // namespace

const DialogTemplate& TypeDlgTemplate() {
    return kTemplate;
}

} // namespace tb
