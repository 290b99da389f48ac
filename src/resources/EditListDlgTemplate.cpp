// Controls of the edit list on the 160 x 156 unit form: month title and currency, account and
// remained figure, the column headers and padlock, four lists with ten rows of symbols over them
// beside the scroll bar, and OK with the running sum; and the selection by symbol popup.
#include "resources/EditListDlgTemplate.h"

#include <array>

#include "resources/Bitmaps.h"
#include "resources/ReviewBitmaps.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace EditListDlg;

// Builds the edit list and its symbol popup as tables computed at compile time. BuildControls
// joins three fixed groups with two generated ones: the header pictures, four to a column, and the
// symbols of each row, placed over the lists by row number. Alternatives for one spot are stacked
// in the same rect and mostly start hidden, so the screen switches pictures by showing and hiding
// controls. The accessors at the end return references to the finished constants.
constexpr int kFirstRowTop = 55;
// The symbols stay beside their text only while this matches the line height of the lists. With
// ten rows the last one starts at 55 + 9 * 8 = 127 and ends at 135, just inside the lists' bottom
// at 136.
constexpr int kRowPitch = 8;
constexpr int kHeaderTop = 38;
// Left edge of the header picture of each column, in column order.
constexpr int kHeaderLefts[kColumnCount] = {20, 40, 58, 77};
// Header pictures in the order of their ids: descending active, descending idle, ascending idle,
// ascending active.
constexpr int kHeaderBitmaps[4] = {kBitmapSortDownOn, kBitmapSortDownOff, kBitmapSortUpOff,
                                   kBitmapSortUpOn};

constexpr ControlTemplate kHead[] = {
    {kMonthTitle, K::OwnerDraw, {0, 0, 78, 11}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kCurrencyList, K::DropDown, {78, 0, 60, 12}},
    {kAccountList, K::DropDown, {0, 13, 80, 12}},
    {.id = kRemainedLabel,
     .kind = K::Static,
     .rect = {43, 27, 32, 8},
     .style = kStyleRight,
     .textId = kRemainedText},
    {kRemainedBox, K::CheckBox, {77, 27, 60, 9}},
};

// The two padlocks share one rect and the closed one is shown at first. The amount list ends at x
// 101, which leaves the space from 102 on for the state symbols and check boxes.
constexpr ControlTemplate kLists[] = {
    {kLockClosed, K::Picture, {99, 37, 23, 16}, "", kBitmapPadlockClosed, kStyleTabStop},
    {kLockOpen, K::Picture, {99, 37, 23, 16}, "", kBitmapPadlockOpen, kStyleTabStop | kStyleHidden},
    {kDateList, K::ListBox, {12, 55, 20, 81}},
    {kTypeList, K::ListBox, {33, 55, 22, 81}},
    {kModeList, K::ListBox, {55, 55, 16, 81}},
    {kAmountList, K::ListBox, {72, 55, 29, 81}, "", 0, kStyleRight},
};

// The empty-list text lies over the lists, so it stays hidden until there is nothing to show.
constexpr ControlTemplate kTail[] = {
    {kScrollBar, K::ScrollBar, {130, 53, 8, 84}},
    {.id = kEmptyText,
     .kind = K::Static,
     .rect = {3, 60, 122, 38},
     .style = kStyleCenter | kStyleHidden,
     .textId = kNoOperationText},
    {kControlOk, K::OwnerDraw, {0, 139, 41, 15}, "", kBitmapOkButton},
    {kSumText, K::Static, {54, 141, 60, 10}, "", 0, kStyleRight},
    {kSymbolPicture, K::Picture, {118, 140, 15, 13}, "", kBitmapSymbolSelect, kStyleTabStop},
    // The screen hides what it covers while it is shown.
    {kDetailText, K::OwnerDraw, {0, 13, 140, 39}, "", 0, kStyleHidden},
};

constexpr int kHeaderCount = kColumnCount * 4;
// Must equal the number of controls the row loop in BuildControls adds per row.
constexpr int kControlsPerRow = 7;
// With four columns and ten rows this is 5 + 16 + 6 + 70 + 6 = 103.
constexpr std::size_t kControlCount = std::size(kHead) + kHeaderCount + std::size(kLists) +
                                      kRowCount * kControlsPerRow + std::size(kTail);

// Fills the array front to back through next, so the control order is head, headers, lists, rows,
// tail. A count that is too small stops the compilation, because the constant evaluation would
// write past the end; one that is too large compiles and leaves blank controls at the end.
constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{};
    std::size_t next = 0;
    for (const ControlTemplate& control : kHead)
        controls[next++] = control;
    for (int column = 0; column < kColumnCount; ++column) {
        // The state indexes both the control id and the bitmap, so each column's ids must follow
        // the order of kHeaderBitmaps. All four pictures share one rect and exactly one starts
        // visible.
        for (int state = 0; state < 4; ++state) {
            // The date column starts active and descending, the others idle and descending.
            const bool shown = state == (column == 0 ? 0 : 1);
            controls[next++] = {kHeaderPictures[column][state],
                                K::Picture,
                                {kHeaderLefts[column], kHeaderTop, 11, 14},
                                "",
                                kHeaderBitmaps[state],
                                kStyleTabStop | (shown ? 0U : kStyleHidden)};
        }
    }
    for (const ControlTemplate& control : kLists)
        controls[next++] = control;
    for (int k = 0; k < kRowCount; ++k) {
        const int top = kFirstRowTop + k * kRowPitch;
        constexpr unsigned kRow = kStyleHidden;
        // The opener and the received symbol share the place left of the date, so a row should
        // show one of them at a time.
        controls[next++] = {kRowOpeners[k],  K::Picture,          {3, top, 8, 8}, "",
                            kBitmapRowArrow, kRow | kStyleTabStop};
        controls[next++] = {kRowReceived[k],    K::Picture,          {3, top, 8, 8}, "",
                            kBitmapRowReceived, kRow | kStyleTabStop};
        // The effective, to come and reconciled symbols are alternatives at x 102. The repetitive
        // symbol has its own place at 109 and can appear beside any of them.
        controls[next++] = {kRowEffective[k], K::Picture,          {102, top, 7, 8}, "",
                            kBitmapEffective, kRow | kStyleTabStop};
        controls[next++] = {kRowToCome[k], K::Picture,          {102, top, 7, 8}, "",
                            kBitmapToCome, kRow | kStyleTabStop};
        controls[next++] = {kRowReconciled[k], K::Picture,          {102, top, 7, 8}, "",
                            kBitmapReconciled, kRow | kStyleTabStop};
        controls[next++] = {kRowRepetitive[k], K::Picture,          {109, top, 8, 8}, "",
                            kBitmapRepetitive, kRow | kStyleTabStop};
        controls[next++] = {kRowChecks[k], K::CheckBox, {120, top, 9, 8}, "", 0, kRow};
    }
    for (const ControlTemplate& control : kTail)
        controls[next++] = control;
    return controls;
}

// Being constexpr forces the build to run at compile time and gives the template below static data
// to refer to.
constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls};

constexpr int kChoiceTop = 16;
// Two units more than a button's height, which is the gap between choices.
constexpr int kChoicePitch = 16;

// One slot more than there are choices, because slot 0 holds the title bar.
constexpr std::array<ControlTemplate, SymbolSelectDlg::kChoiceCount + 1> BuildChoices() {
    std::array<ControlTemplate, SymbolSelectDlg::kChoiceCount + 1> controls{};
    controls[0] = {kControlTitleBar,
                   K::OwnerDraw,
                   {0, 0, 160, 14},
                   "",
                   kBitmapTitleBar,
                   kStyleNoTabStop,
                   SymbolSelectDlg::kTitleText};
    // Choice i goes to slot i + 1: the third one, i = 2, lands in slot 3 at y 16 + 2 * 16 = 48.
    // The ids and texts are read with the same index and must keep the same order.
    for (int i = 0; i < SymbolSelectDlg::kChoiceCount; ++i)
        controls[static_cast<std::size_t>(i) + 1] = {SymbolSelectDlg::kChoiceButtons[i],
                                                     K::OwnerDraw,
                                                     {26, kChoiceTop + i * kChoicePitch, 108, 14},
                                                     "",
                                                     kBitmapChoiceButton,
                                                     0,
                                                     SymbolSelectDlg::kChoiceTexts[i]};
    return controls;
}

constexpr auto kChoices = BuildChoices();

constexpr DialogTemplate kSymbolTemplate{
    SymbolSelectDlg::kDialog, {0, 0, 160, 154}, "", kChoices, SymbolSelectDlg::kTitleText};

} // namespace

const DialogTemplate& EditListDlgTemplate() {
    return kTemplate;
}

const DialogTemplate& SymbolSelectDlgTemplate() {
    return kSymbolTemplate;
}

} // namespace tb
