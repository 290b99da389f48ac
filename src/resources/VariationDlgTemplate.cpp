// Controls of the variation screen: four rows of three month cells, a label above each.
#include "resources/VariationDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr int kColumn[3] = {4, 48, 92};
constexpr int kWidth = 42;

constexpr ControlTemplate Label(int id, int cell) {
    return {id, K::Static, {kColumn[cell % 3], 20 + (cell / 3) * 29, kWidth, 10}, "", 0, 0};
}
constexpr ControlTemplate Cell(int id, int cell) {
    return {id, K::Edit, {kColumn[cell % 3], 31 + (cell / 3) * 29, kWidth, 12}, "", 0, kStyleRight};
}

constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    Label(1315, 0),
    Label(1316, 1),
    Label(1317, 2),
    Label(1318, 3),
    Label(1319, 4),
    Label(1320, 5),
    Label(1321, 6),
    Label(1322, 7),
    Label(1323, 8),
    Label(1324, 9),
    Label(1325, 10),
    Label(1326, 11),
    Cell(1327, 0),
    Cell(1329, 1),
    Cell(1330, 2),
    Cell(1332, 3),
    Cell(1333, 4),
    Cell(1334, 5),
    Cell(1335, 6),
    Cell(1336, 7),
    Cell(1337, 8),
    Cell(1338, 9),
    Cell(1339, 10),
    Cell(1340, 11),
    {1416, K::Picture, {139, 28, 18, 18}, "", kBitmapKeypad},
    {1290, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {6, 141, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {107, 141, 47, 15}, "", kBitmapCancelButton},
};

constexpr DialogTemplate kTemplate{kDialogVariation, {0, 0, 160, 156}, "Variation", kControls};

} // namespace

const DialogTemplate& VariationDlgTemplate() {
    return kTemplate;
}

} // namespace tb
