// Controls of the totals screen on the 160 x 156 unit form: the title bar beside the currency,
// two summaries one above the other beside the scroll bar, then OK, the reconciled-only box and
// the grand total.
#include "resources/TotalsDlgTemplate.h"

#include <array>

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace TotalsDlg;

// The bottom block sits this many units below the top one.
constexpr int kBlockPitch = 62;
// Labels end at x 56, where the figures begin, so kLabelWidth and kFigureX have to change
// together. Figures end at 93, before the share at 96.
constexpr int kLabelWidth = 56;
constexpr int kFigureX = 56;
constexpr int kFigureWidth = 37;
constexpr int kLineHeight = 8;

constexpr ControlTemplate kHead[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 78, 11}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kCurrencyList, K::DropDown, {78, 0, 60, 12}},
};

// The scroll bar covers y 15 to 138, enough for both blocks, whose last control ends at 137.
constexpr ControlTemplate kTail[] = {
    {kScrollBar, K::ScrollBar, {130, 15, 8, 123}},
    {kControlOk, K::OwnerDraw, {0, 139, 41, 15}, "", kBitmapOkButton},
    {kReconciledOnly, K::CheckBox, {48, 141, 9, 9}},
    {kReconciledMark, K::Picture, {58, 142, 8, 8}, "", kBitmapReconciledMark},
    {kGrandTotal, K::Static, {70, 141, 60, 10}, "", 0, kStyleRight},
};

// One name, five labels, five figures, two arrows, the share and the check box make 15. Adding a
// control to the block loop means raising this, since it sizes the array.
constexpr int kControlsPerBlock = 15;
constexpr std::size_t kControlCount =
    std::size(kHead) + kBlockCount * kControlsPerBlock + std::size(kTail);

// Takes its words from a string id and leaves the literal text at its default.
constexpr ControlTemplate Label(int id, int y, int textId) {
    return {.id = id,
            .kind = K::Static,
            .rect = {0, y, kLabelWidth, kLineHeight},
            .style = kStyleRight,
            .textId = textId};
}

// Has an empty text and no string id, so the template supplies no amount.
constexpr ControlTemplate Figure(int id, int y) {
    return {id, K::Static, {kFigureX, y, kFigureWidth, kLineHeight}, "", 0, kStyleRight};
}

// Occupies the left 15 units of the label on the same line; the label's right alignment puts its
// text at the other end.
constexpr ControlTemplate Arrow(int id, int y) {
    return {id, K::Picture, {0, y, 15, 10}, "", kBitmapOpener, kStyleTabStop};
}

// Runs at compile time: head, then the controls of each block, then tail. Ids come from kBlocks,
// so every block has the same layout under different ids.
constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{};
    std::size_t next = 0;
    for (const ControlTemplate& control : kHead)
        controls[next++] = control;
    for (int b = 0; b < kBlockCount; ++b) {
        const Block& block = kBlocks[b];
        // Shifts a whole block: the name is at y 18 in block 0 and at 80 in block 1, the balance
        // at 66 and 128.
        const int dy = b * kBlockPitch;
        controls[next++] = {block.name, K::Static, {7, 18 + dy, 112, kLineHeight},
                            "",         0,         kStyleBold};
        controls[next++] = Label(block.remainedLabel, 26 + dy, kRemainedText);
        controls[next++] = Figure(block.remained, 26 + dy);
        controls[next++] = Arrow(block.incomeArrow, 36 + dy);
        controls[next++] = Label(block.incomeLabel, 36 + dy, kMonthIncomeText);
        controls[next++] = Figure(block.income, 36 + dy);
        controls[next++] = Label(block.thusLabel, 45 + dy, kThusText);
        controls[next++] = Figure(block.thus, 45 + dy);
        controls[next++] = Arrow(block.spentArrow, 55 + dy);
        controls[next++] = Label(block.spentLabel, 55 + dy, kSpentText);
        controls[next++] = Figure(block.spent, 55 + dy);
        controls[next++] = {block.share, K::Static, {96, 55 + dy, 24, kLineHeight},
                            "",          0,         kStyleRight};
        controls[next++] = Label(block.balanceLabel, 66 + dy, kBalanceText);
        controls[next++] = Figure(block.balance, 66 + dy);
        controls[next++] = {block.included, K::CheckBox, {120, 66 + dy, 9, 9}};
    }
    for (const ControlTemplate& control : kTail)
        controls[next++] = control;
    return controls;
}

// As a constexpr value, it makes the compiler reject a write past the end of the array.
constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTotalsCaption};

} // namespace

const DialogTemplate& TotalsDlgTemplate() {
    return kTemplate;
}

} // namespace tb
