// Controls of the chart screen on the 160 x 156 unit form: title bar and currency, the
// information panel with its budget button, the scale-line pictures, OK and the kind pictures.
// The chart itself is painted on the screen's background.
#include "resources/ChartDlgTemplate.h"

#include "resources/Bitmaps.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace ChartDlg;

// Lays out the chart screen as a constant table, which the template below wraps and the accessor
// hands out by reference. Controls that depend on the chart start hidden, and the screen has to
// reveal those it needs. Some share space: the budget button covers x 76 to 130 and y 26 to 40,
// across the gap and percent fields, so showing it together with them would overlap. The kind
// pictures are listed from left to right while their index falls from 3 to 0, so index 0 is the
// rightmost.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 78, 11}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kCurrencyList, K::DropDown, {78, 0, 60, 12}},
    {kSlotName, K::Static, {15, 14, 56, 10}, "", 0, kStyleHidden},
    {kValueLabel, K::Static, {2, 24, 30, 10}},
    {kValue, K::Static, {33, 24, 38, 10}, "", 0, kStyleRight | kStyleHidden},
    {kGapLabel, K::Static, {77, 24, 23, 10}, "", 0, kStyleHidden},
    {kGap, K::Static, {100, 24, 32, 10}, "", 0, kStyleRight | kStyleHidden},
    {.id = kBudgetButton,
     .kind = K::OwnerDraw,
     .rect = {76, 26, 54, 14},
     .bitmap = kBitmapMainRepeat,
     .style = kStyleHidden,
     .textId = kBudgetText},
    {kBudgetLabel, K::Static, {1, 35, 32, 10}, "", 0, kStyleHidden},
    {kBudgetOrTotal, K::Static, {34, 35, 37, 10}, "", 0, kStyleRight | kStyleHidden},
    {kPercentLabel, K::Static, {77, 35, 23, 10}, "", 0, kStyleHidden},
    {kPercent, K::Static, {100, 35, 32, 10}, "", 0, kStyleRight | kStyleHidden},
    {kScaleLinePictures[0],
     K::Picture,
     {5, 56, 10, 9},
     "",
     kBitmapOpener,
     kStyleTabStop | kStyleHidden},
    {kScaleLinePictures[1],
     K::Picture,
     {5, 72, 10, 9},
     "",
     kBitmapOpener,
     kStyleTabStop | kStyleHidden},
    {kScaleLinePictures[2],
     K::Picture,
     {5, 89, 10, 9},
     "",
     kBitmapOpener,
     kStyleTabStop | kStyleHidden},
    {kScaleLinePictures[3],
     K::Picture,
     {5, 106, 10, 9},
     "",
     kBitmapOpener,
     kStyleTabStop | kStyleHidden},
    {kControlOk, K::OwnerDraw, {0, 139, 41, 15}, "", kBitmapOkButton},
    {kKindPictures[3], K::Picture, {89, 139, 14, 14}, "", kBitmapOpener, kStyleTabStop},
    {kKindPictures[2], K::Picture, {106, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
    {kKindPictures[1], K::Picture, {118, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
    {kKindPictures[0], K::Picture, {130, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
};

// Holds a view of kControls, so the table must have static storage too.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kPileText};

} // namespace

// The reference stays valid for the whole run, since the template is a namespace-scope constant.
const DialogTemplate& ChartDlgTemplate() {
    return kTemplate;
}

} // namespace tb
