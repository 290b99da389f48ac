// Controls of the export screen on the 160 x 156 unit form: the format question, three radio
// buttons, the QIF date order, Export and Cancel.
#include "resources/ExportDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace ExportDlg;

// Lays out the export form as constant data for the accessor below. Only the first radio button
// carries the group style, so the three formats form one set and a new format belongs directly
// after them. The CSV button is 20 units high for its two lines, which puts the next one at 42 +
// 20 + 2 = 64. Export and Cancel lie on the bottom bar, which is listed before them.
constexpr ControlTemplate kControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {.id = kFormatGroup,
     .kind = K::Static,
     .rect = {4, 20, 152, 20},
     .textId = kFormatQuestionText},
    {kCsvRadio, K::Radio, {10, 42, 146, 20}, "", 0, kStyleGroup, kCsvText}, // two lines
    {.id = kQifRadio, .kind = K::Radio, .rect = {10, 64, 146, 12}, .textId = kQifText},
    {.id = kOfxRadio, .kind = K::Radio, .rect = {10, 78, 146, 12}, .textId = kOfxText},
    {.id = kDateOrderLabel, .kind = K::Static, .rect = {10, 98, 58, 10}, .textId = kDateFormatText},
    {kDateOrderList, K::DropDown, {70, 96, 80, 12}},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {.id = kControlOk,
     .kind = K::OwnerDraw,
     .rect = {6, 141, 67, 15},
     .bitmap = kBitmapWideButton,
     .textId = kExportText},
    {.id = kControlCancel,
     .kind = K::OwnerDraw,
     .rect = {107, 141, 47, 15},
     .bitmap = kBitmapCancelButton,
     .textId = kCancelCaption},
};

// The same text id names both the form and its Export button, so changing that string changes
// both.
constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "Exporter", kControls, kExportText};

} // namespace

const DialogTemplate& ExportDlgTemplate() {
    return kTemplate;
}

} // namespace tb
