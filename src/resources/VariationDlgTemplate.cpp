// Controls of the variation screen: four rows of three month cells, a label above each.
#include "resources/VariationDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace VariationDlg;

constexpr int kColumn[3] = {4, 48, 92};
constexpr int kWidth = 42;

// The month label above cell `cell`; its text is the month the cell stands for.
constexpr ControlTemplate Label(int cell) {
    return {kMonthLabels[cell], K::Static, {kColumn[cell % 3], 20 + (cell / 3) * 29, kWidth, 10}};
}
constexpr ControlTemplate Cell(int cell) {
    return {
        kCellFields[cell], K::Edit, {kColumn[cell % 3], 31 + (cell / 3) * 29, kWidth, 12}, "", 0,
        kStyleRight};
}

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    Label(0),
    Label(1),
    Label(2),
    Label(3),
    Label(4),
    Label(5),
    Label(6),
    Label(7),
    Label(8),
    Label(9),
    Label(10),
    Label(11),
    Cell(0),
    Cell(1),
    Cell(2),
    Cell(3),
    Cell(4),
    Cell(5),
    Cell(6),
    Cell(7),
    Cell(8),
    Cell(9),
    Cell(10),
    Cell(11),
    {kKeypadPicture, K::Picture, {139, 28, 18, 18}, "", kBitmapKeypad},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

// The caption names the months shown; the screen writes it.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls};

} // namespace

const DialogTemplate& VariationDlgTemplate() {
    return kTemplate;
}

} // namespace tb
