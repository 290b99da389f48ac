// Controls of the modify screen on the 160 x 156 unit form: one line per field, then the
// reconciled box, or in its place the repetition of a repetitive operation.
#include "resources/ModifyOpDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "resources/ids/MainDlgIds.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace ModifyOpDlg;

// Lays the fields out in two columns, labels from 4 and lists from 44 to 156, and hands them to
// the template below. Some controls share a place on purpose. The reconciled box overlaps the
// kMoreLabel row, and none of these starts hidden, so this table does not choose between them.
// kCustomRepeatButton has exactly the rectangle of kRepeatList, and kYearDayPicker that of
// kDayList; in both pairs the second control starts hidden. When moving one of a pair, move its
// partner too.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kAccountLabel, .kind = K::Static, .rect = {4, 19, 38, 10}, .textId = kAccountText},
    {kAccountList, K::DropDown, {44, 17, 112, 12}},
    {.id = kAmountLabel,
     .kind = K::Static,
     .rect = {4, 34, 38, 10},
     .textId = MainDlg::kAmountLabelText},
    {kAmountField, K::Edit, {44, 32, 40, 12}, "", 0, kStyleRight},
    {kAmountKeypad, K::Picture, {86, 29, 18, 18}, "", kBitmapKeypad},
    {kCurrencyList, K::DropDown, {106, 32, 50, 12}},
    {.id = kModeLabel, .kind = K::Static, .rect = {4, 51, 38, 10}, .textId = kModeText},
    {kModeList, K::DropDown, {44, 49, 112, 12}},
    {.id = kTypeLabel, .kind = K::Static, .rect = {4, 66, 38, 10}, .textId = kTypeText},
    {kTypeList, K::DropDown, {44, 64, 112, 12}},
    {.id = kDateLabel, .kind = K::Static, .rect = {4, 81, 44, 10}, .textId = kEffectiveOnText},
    {kDatePicker, K::DatePicker, {50, 79, 70, 12}},
    {kMemoField, K::Edit, {4, 96, 132, 12}},
    {kMemoKeyboard, K::Picture, {138, 93, 18, 17}, "", kBitmapKeyboard},
    {.id = kReconciledBox,
     .kind = K::CheckBox,
     .rect = {4, 114, 100, 10},
     .textId = MainDlg::kReconciledLabelText},
    {.id = kMoreLabel, .kind = K::Static, .rect = {4, 113, 24, 10}, .textId = kMoreText},
    {kRepeatList, K::DropDown, {30, 111, 76, 12}},
    {kCustomRepeatButton, K::Button, {30, 111, 76, 12}, "", 0, kStyleHidden},
    {.id = kDayLabel, .kind = K::Static, .rect = {4, 127, 24, 10}, .textId = kDayText},
    {kDayList, K::DropDown, {30, 125, 56, 12}},
    {kYearDayPicker, K::DatePicker, {30, 125, 56, 12}, "", 0, kStyleHidden},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kDeleteButton, K::OwnerDraw, {90, 141, 66, 15}, "", kBitmapDeleteButton, 0, kDeleteCaption},
};

// The form ends at 156, where the bottom bar also ends (139 + 17); the day row above it ends at
// 137, which leaves 2 units free.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kModifyTitle};

} // namespace

// The reference is to a constant with static storage, so callers may keep it.
const DialogTemplate& ModifyOpDlgTemplate() {
    return kTemplate;
}

} // namespace tb
