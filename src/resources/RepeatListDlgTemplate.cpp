// Controls of the repeat list on the 160 x 156 unit form: a short title bar beside the currency,
// the account filter, then five rows of two lines (type and amount; memo, first date and end),
// each with its opener picture, beside the scroll bar.
#include "resources/RepeatListDlgTemplate.h"

#include <array>

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace RepeatListDlg;

// Builds the repeat list's controls at compile time and returns them as one constant template.
// BuildControls copies the head, computes the controls of each row from the three distances below,
// then copies the tail. The row id arrays are indexed by row number, so the controls of one row
// share an index.
constexpr int kFirstRowTop = 29;
constexpr int kRowPitch = 21;
constexpr int kLinePitch = 10;

constexpr ControlTemplate kHead[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 78, 11}, "", kBitmapTitleBar},
    {kCurrencyList, K::DropDown, {82, 1, 76, 12}},
    {kAccountList, K::DropDown, {2, 14, 100, 12}},
};

constexpr ControlTemplate kTail[] = {
    {.id = kEmptyText,
     .kind = K::Static,
     .rect = {8, 66, 134, 24},
     .style = kStyleCenter | kStyleHidden,
     .textId = kEmptyListText},
    {kScrollBar, K::ScrollBar, {150, 28, 9, 106}},
    {kControlBottomBar, K::Picture, {0, 139, 160, 17}, "", kBitmapBottomBar},
    {kControlOk, K::OwnerDraw, {57, 141, 46, 15}, "", kBitmapOkButton},
};

// Must match the number of entries written per pass of the row loop, since the array size depends
// on it.
constexpr int kControlsPerRow = 6;
constexpr std::size_t kControlCount =
    std::size(kHead) + kRowCount * kControlsPerRow + std::size(kTail);

constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{};
    std::size_t next = 0;
    for (const ControlTemplate& control : kHead)
        controls[next++] = control;
    for (int r = 0; r < kRowCount; ++r) {
        // Row 2, for example, has its first line at 29 + 2 * 21 = 71 and its second at 81. Two
        // lines of 10 units in a pitch of 21 leave one unit between rows.
        const int top = kFirstRowTop + r * kRowPitch;
        const int second = top + kLinePitch;
        controls[next++] = {kRowOpeners[r], K::Picture, {2, top + 4, 10, 10}, "", kBitmapOpener};
        controls[next++] = {kRowTypes[r], K::Static, {14, top, 70, 10}};
        // Amount and end both stop at x 148, so their right-aligned texts share an edge two units
        // before the scroll bar.
        controls[next++] = {kRowAmounts[r], K::Static, {86, top, 62, 10}, "", 0, kStyleRight};
        controls[next++] = {kRowMemos[r], K::Static, {14, second, 48, 10}};
        controls[next++] = {kRowFirstDates[r], K::Static, {63, second, 42, 10}};
        controls[next++] = {kRowEnds[r], K::Static, {106, second, 42, 10}, "", 0, kStyleRight};
    }
    for (const ControlTemplate& control : kTail)
        controls[next++] = control;
    return controls;
}

constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kRepeatCaption};

} // namespace

const DialogTemplate& RepeatListDlgTemplate() {
    return kTemplate;
}

} // namespace tb
