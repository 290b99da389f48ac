// Controls of the recap screen on the 160 x 156 unit form: title bar and currency, the account
// and the period pickers, ten rows of three lists with their pictures beside the scroll bar, then
// the reconciled-only box, the total, the mode picture, the balance and the chart pictures.
#include "resources/RecapDlgTemplate.h"

#include <array>

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace RecapDlg;

// Lays out the recap screen at compile time and hands it out as one constant template.
// BuildControls joins the fixed head, a computed run of row pictures, the lists and the tail into
// one array, which kTemplate pairs with the form's size and caption. Rectangles are x, y, width
// and height, and kRowTop is shared by the lists and the row pictures so that both start level.
constexpr int kRowTop = 43;
constexpr int kRowPitch = 8;

constexpr ControlTemplate kHead[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 78, 11}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kCurrencyList, K::DropDown, {78, 0, 60, 12}},
    {kHeader, K::Static, {5, 15, 129, 8}},
    {kStartPicker, K::DatePicker, {12, 27, 52, 12}},
    {kToText, K::Static, {66, 28, 12, 8}, "to"},
    {kEndPicker, K::DatePicker, {80, 27, 52, 12}},
};

// The lists start at x 13, where the row pictures end (3 + 10). The empty text lies over the lists
// and starts hidden; its named fields skip the literal text and the bitmap, which keep their
// defaults.
constexpr ControlTemplate kLists[] = {
    {kTextList, K::ListBox, {13, kRowTop, 52, 82}},
    {kSumList, K::ListBox, {65, kRowTop, 40, 82}, "", 0, kStyleRight},
    {kShareList, K::ListBox, {106, kRowTop, 20, 82}, "", 0, kStyleRight},
    {kScrollBar, K::ScrollBar, {130, 41, 8, 84}},
    {.id = kEmptyText,
     .kind = K::Static,
     .rect = {7, 43, 117, 58},
     .style = kStyleCenter | kStyleHidden,
     .textId = kNoOperationText},
};

constexpr ControlTemplate kTail[] = {
    {kReconciledOnly, K::CheckBox, {5, 127, 9, 9}},
    {kReconciledMark, K::Picture, {16, 129, 8, 8}, "", kBitmapReconciledMark},
    {.id = kTotalLabel,
     .kind = K::Static,
     .rect = {25, 129, 40, 8},
     .style = kStyleRight,
     .textId = kTotalIncomeText},
    {kTotal, K::Static, {66, 129, 38, 8}, "", 0, kStyleRight},
    {kByModePicture, K::Picture, {105, 126, 25, 15}, "", kBitmapTransferArrow, kStyleTabStop},
    {kControlOk, K::OwnerDraw, {0, 139, 41, 15}, "", kBitmapOkButton},
    {kBalance, K::Static, {44, 142, 48, 8}, "", 0, kStyleRight},
    {kChartPictures[0], K::Picture, {93, 139, 14, 14}, "", kBitmapOpener, kStyleTabStop},
    {kChartPictures[1], K::Picture, {108, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
    {kChartPictures[2], K::Picture, {119, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
    {kChartPictures[3], K::Picture, {130, 139, 10, 14}, "", kBitmapOpener, kStyleTabStop},
};

// Has to equal the number of entries BuildControls writes: too small fails to compile, while too
// large leaves default controls at the end.
constexpr std::size_t kControlCount =
    std::size(kHead) + kRowsShown + std::size(kLists) + std::size(kTail);

constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{};
    std::size_t next = 0;
    for (const ControlTemplate& control : kHead)
        controls[next++] = control;
    // Picture k sits at y 43 + 8k, so k = 3 gives 67. The pictures are 9 high on a pitch of 8, so
    // neighbours overlap by one unit. All start hidden.
    for (int k = 0; k < kRowsShown; ++k)
        controls[next++] = {kRowPictures[k],
                            K::Picture,
                            {3, kRowTop + k * kRowPitch, 10, 9},
                            "",
                            kBitmapOpener,
                            kStyleTabStop | kStyleHidden};
    for (const ControlTemplate& control : kLists)
        controls[next++] = control;
    for (const ControlTemplate& control : kTail)
        controls[next++] = control;
    return controls;
}

constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kAnalysisCaption};

} // namespace

// The reference is to a constant with static storage, so it stays valid after the call.
const DialogTemplate& RecapDlgTemplate() {
    return kTemplate;
}

} // namespace tb
