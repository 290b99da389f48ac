// Controls of the History screen on the 160 x 156 unit form: title and currency, account, then
// twelve rows of an arrow beside three lists (month, year, balance), and OK.
#include "resources/HistoryDlgTemplate.h"

#include <array>

#include "resources/Bitmaps.h"
#include "resources/ReviewBitmaps.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace HistoryDlg;

// The control table is assembled at compile time: kHead, then one arrow per row computed from
// these two constants, then kTail. The first row's top must stay equal to the top of the three
// lists in kTail, also 28, or the arrows no longer start level with them.
constexpr int kFirstRowTop = 28;
constexpr int kRowPitch = 8;

constexpr ControlTemplate kHead[] = {
    {kControlTitleBar,
     K::OwnerDraw,
     {0, 0, 78, 11},
     "",
     kBitmapTitleBar,
     kStyleNoTabStop,
     kTitleText},
    {kCurrencyList, K::DropDown, {78, 0, 60, 12}},
    {kAccountList, K::DropDown, {0, 13, 79, 12}},
};

constexpr ControlTemplate kTail[] = {
    {kMonthList, K::ListBox, {12, 28, 40, 105}},
    {kYearList, K::ListBox, {53, 28, 31, 105}},
    {kBalanceList, K::ListBox, {85, 28, 52, 105}, "", 0, kStyleRight},
    {kControlOk, K::OwnerDraw, {0, 139, 41, 15}, "", kBitmapOkButton},
};

// Must equal the number of entries BuildControls writes. With twelve rows it is 3 + 12 + 4 = 19; a
// larger count would leave default-initialised controls at the end, a smaller one would stop the
// compile-time evaluation.
constexpr std::size_t kControlCount = std::size(kHead) + kRowCount + std::size(kTail);

constexpr std::array<ControlTemplate, kControlCount> BuildControls() {
    std::array<ControlTemplate, kControlCount> controls{};
    std::size_t next = 0;
    for (const ControlTemplate& control : kHead)
        controls[next++] = control;
    // Row k lies at 28 + 8k, so the twelfth arrow, k = 11, spans 116 to 124, within the lists' 28
    // to 133. All arrows start hidden.
    for (int k = 0; k < kRowCount; ++k)
        controls[next++] = {kRowArrows[k],
                            K::Picture,
                            {3, kFirstRowTop + k * kRowPitch, 8, 8},
                            "",
                            kBitmapRowArrow,
                            kStyleTabStop | kStyleHidden};
    for (const ControlTemplate& control : kTail)
        controls[next++] = control;
    return controls;
}

constexpr std::array<ControlTemplate, kControlCount> kControls = BuildControls();

constexpr DialogTemplate kTemplate{kDialog, {0, 0, 160, 156}, "", kControls, kTitleText};

} // namespace

const DialogTemplate& HistoryDlgTemplate() {
    return kTemplate;
}

} // namespace tb
