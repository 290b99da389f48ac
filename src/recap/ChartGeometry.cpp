// The chart's geometry in screen pixels, from the figures alone.
#include "recap/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ledger/LedgerCalendar.h"
#include "ledger/Totals.h"

namespace tb {

namespace {

// Turns the ledger's figures into chart rectangles, points and line levels, and turns taps back
// into slots. Nearly every length goes through ScaledPixels, which the layout functions subtract
// from kPlotBottom, because y grows downwards. The caller passes results on: bar heights become
// bars, curve points and pile pieces come back for the hit tests. Values, curves and budget lines
// of one chart agree only when they are given the same maximum, start and end. No state is kept
// between calls.
constexpr Rgb kSlotColors[kChartSlotCount] = {
    {255, 0, 248}, {0, 255, 0},     {0, 0, 255},     {255, 255, 0},
    {0, 255, 255}, {255, 125, 125}, {125, 125, 125},
};

// Pile: the bar's column, the legend's column and the label's place beside the piece.
constexpr int kPileLeft = 20;
constexpr int kPileRight = 40;
constexpr int kLegendLeft = 145;
constexpr int kLegendBoxSide = 10;
constexpr int kLegendTop = 103;
constexpr int kLegendPitch = 15;
constexpr int kLegendTextLeft = 157;
constexpr int kLegendTextRight = 235;
constexpr int kPileLabelLeft = 50;
constexpr int kPileLabelRight = 220;
constexpr int kLabelHalfHeight = 5;
// Pieces this thin have no room for their name.
constexpr int kThinPiece = 10;

// Bars: their first left edge and the gap between them.
constexpr int kBarsLeft = 35;
constexpr int kBarGap = 5;
// Half a pixel less than the gap, so that truncation gives a width exactly kBarGap short of the
// slot's whole share: a share of 28 gives 23.5, cut to 23, and 23 + 5 is 28 again.
constexpr double kBarMargin = 4.5;

// Evolution: marker rules, the date labels and the legend boxes.
constexpr std::size_t kMarkedSeries = 25;
constexpr int kMonthLabelHalfWidth = 20;
// Month labels are 40 pixels wide, so centres more than 39 apart cannot overlap.
constexpr int kLabelSpacing = 39;
constexpr int kDateLabelTop = 225;
constexpr int kDateLabelBottom = 235;
constexpr int kEvolutionLegendLeft = 125;
constexpr int kEvolutionLegendTop = 88;
constexpr int kEvolutionLegendSide = 5;
constexpr int kLegendPitchX = 10;
// The touch zone starts 2 pixels left of the first box and uses the same pitch as the boxes; move
// it together with kEvolutionLegendLeft.
constexpr int kLegendHitLeft = 123;
constexpr int kLegendHitWidth = 9;
constexpr int kLegendHitTop = 86;
constexpr int kLegendHitBottom = 94;
constexpr int kPointReach = 5;

// Scale-line value boxes.
constexpr int kScaleLineTop = 73;
// A quarter of kScaleHeight, with the first line at kPlotTop; a change to the scale must be
// repeated in both constants.
constexpr int kScaleLinePitch = 30;
constexpr int kScaleBoxLeft = 35;
constexpr int kScaleBoxTextMargin = 40;
constexpr int kScaleBoxHalfHeight = 6;

// The panel's colour strip.
constexpr int kStripLeft = 2;
constexpr int kStripWidth = 55;
constexpr int kStripTop = 64;
constexpr int kStripBottom = 78;

} // namespace

Rgb SlotColor(std::size_t slot) {
    // A slot past the end takes the last colour instead of reading outside the table.
    return kSlotColors[std::min(slot, kChartSlotCount - 1)];
}

int ScaledPixels(double value, double scale, double whole) {
    if (whole == 0)
        return 0;
    // The cast cuts towards zero, so adding 0.5 rounds to the nearest pixel for values of 0 or
    // more only: 62.5 gives 63, while -1.2 gives 0.
    return static_cast<int>(value * scale / whole + 0.5);
}

// Stacks the slots upwards by adding each rounded height to below, so neighbouring pieces share an
// edge. With sums 60 and 40 of 100 the heights are 75 and 50: the first piece runs from y 148 to
// 223, the second from 98 to 148.
std::vector<PilePiece> PileLayout(std::span<const Amount> sums, Amount total) {
    std::vector<PilePiece> pieces;
    int below = 0;
    bool ellipsisShown = false;
    for (std::size_t i = 0; i < sums.size() && i < kChartSlotCount; ++i) {
        const int height = ScaledPixels(sums[i], kPileHeight, total);
        const int row = static_cast<int>(i);
        PilePiece piece;
        piece.piece = {kPileLeft, kPlotBottom - below - height, kPileRight, kPlotBottom - below};
        piece.legend = {kLegendLeft, kLegendTop + kLegendPitch * row, kLegendLeft + kLegendBoxSide,
                        kLegendTop + kLegendPitch * row + kLegendBoxSide};
        piece.legendText = {kLegendTextLeft, piece.legend.top, kLegendTextRight,
                            piece.legend.bottom};
        // Reaches 5 pixels past the piece at both ends, which leaves a text box 10 pixels high
        // even for a piece of height 0.
        piece.label = {kPileLabelLeft, kPlotBottom - kLabelHalfHeight - below - height,
                       kPileLabelRight, kPlotBottom + kLabelHalfHeight - below};
        // Only the first thin piece gets the ellipsis; later ones stay unlabelled, even when a
        // thick piece lies between them. Their legend rows still name them.
        if (height <= kThinPiece) {
            piece.labelKind = ellipsisShown ? PileLabel::None : PileLabel::Ellipsis;
            ellipsisShown = true;
        }
        pieces.push_back(piece);
        below += height;
    }
    return pieces;
}

std::vector<Rect> BarLayout(std::span<const int> heights) {
    std::vector<Rect> bars;
    if (heights.empty())
        return bars;
    // The heights are checked for empty first, because count divides the plot's width below.
    const int count = static_cast<int>(std::min(heights.size(), kChartSlotCount));
    // The division is between integers: 3 bars get 66 each, so the width is 61 and the left edges
    // are 35, 101 and 167.
    const int width = static_cast<int>(kPlotWidth / count - kBarMargin);
    for (int i = 0; i < count; ++i) {
        const int left = (width + kBarGap) * i + kBarsLeft;
        bars.push_back(
            {left, kPlotBottom - heights[static_cast<std::size_t>(i)], left + width, kPlotBottom});
    }
    return bars;
}

// A slot with no share gets a bar of height 0 here, unlike in LayoutBudgets; its top is then
// kPlotBottom, which BarHit does not accept.
std::vector<Rect> PercentBars(std::span<const Amount> sums, Amount total) {
    std::vector<int> heights;
    for (Amount sum : sums)
        heights.push_back(ScaledPixels(sum, kScaleHeight, total));
    return BarLayout(heights);
}

BudgetLayout LayoutBudgets(std::span<const Amount> sums,
                           std::span<const std::optional<Amount>> budgets) {
    BudgetLayout layout;
    Amount maximum = 0;
    // Every slot, the other types' one included, stays under the top of the scale.
    for (Amount sum : sums)
        maximum = std::max(maximum, sum);
    for (const std::optional<Amount>& budget : budgets)
        if (budget)
            maximum = std::max(maximum, *budget);
    // A maximum of 1 keeps the scale usable when there is nothing to show, as it is the divisor of
    // every height.
    layout.maximum = maximum > 0 ? maximum : 1;
    std::vector<int> heights;
    for (Amount sum : sums)
        heights.push_back(std::max(1, ScaledPixels(sum, kScaleHeight, layout.maximum)));
    // BarLayout may return fewer bars than there are sums, so the loop follows the bars and i
    // finds the budget of the same slot.
    for (std::size_t i = 0; const Rect& bar : BarLayout(heights)) {
        BudgetBar entry{bar, std::nullopt, bar};
        if (i < budgets.size() && budgets[i]) {
            const int top = kPlotBottom - ScaledPixels(*budgets[i], kScaleHeight, layout.maximum);
            entry.budgetTop = top;
            // With a sum of 30, a budget of 60 and a maximum of 60, the bar's top is 163 and the
            // outline's 103; the hit area then starts at 103, so the empty part under the outline
            // can be tapped too.
            entry.hit.top = std::min(bar.top, top);
        }
        layout.bars.push_back(entry);
        ++i;
    }
    return layout;
}

Amount EvolutionMaximum(std::span<const EvolutionSeries> series) {
    Amount maximum = 0;
    for (const EvolutionSeries& points : series)
        for (const EvolutionPoint& point : points)
            maximum = std::max({maximum, point.value, point.budget});
    return maximum > 0 ? maximum : 1;
}

int DateX(LedgerDate date, LedgerDate start, LedgerDate end) {
    // An empty or reversed period puts every date on the left edge and keeps the divisor above 0.
    if (end <= start)
        return kPlotLeft;
    // Both dates become doubles before the subtraction, so a date before start gives a negative
    // offset.
    const double offset = static_cast<double>(date) - static_cast<double>(start);
    return kPlotLeft + ScaledPixels(offset, kPlotWidth, static_cast<double>(end - start));
}

int ValueY(Amount value, Amount maximum) {
    return kPlotBottom - ScaledPixels(value, kScaleHeight, maximum);
}

std::vector<Point> SeriesPoints(const EvolutionSeries& series, LedgerDate start, LedgerDate end,
                                Amount maximum) {
    std::vector<Point> points;
    for (const EvolutionPoint& point : series)
        points.push_back({DateX(point.date, start, end), ValueY(point.value, maximum)});
    return points;
}

bool MarksEveryPoint(std::size_t pointCount) {
    return pointCount <= kMarkedSeries;
}

// Expects the days in ascending order, since each label is spaced from the last one placed. Days
// on or outside the period's ends give no mark, and a mark without room for its label is still
// returned for its line.
std::vector<MonthMark> MonthMarks(std::span<const LedgerDate> firstDays, LedgerDate start,
                                  LedgerDate end) {
    std::vector<MonthMark> marks;
    int lastLabel = kStartDateLabel.left;
    for (LedgerDate day : firstDays) {
        if (day <= start || day >= end)
            continue;
        MonthMark mark{DateX(day, start, end), std::nullopt};
        const Rect label{mark.x - kMonthLabelHalfWidth, kDateLabelTop,
                         mark.x + kMonthLabelHalfWidth, kDateLabelBottom};
        if (mark.x > lastLabel + kLabelSpacing && label.right <= kEndDateLabel.left) {
            mark.label = label;
            // Moves only when a label is placed; an unlabelled mark must not push the next label
            // away.
            lastLabel = mark.x;
        }
        marks.push_back(mark);
    }
    return marks;
}

std::vector<BudgetLevel> BudgetLevels(const TypeRecord& type, Amount factor, LedgerDate start,
                                      LedgerDate end, Amount maximum) {
    std::vector<BudgetLevel> levels;
    if (!HasBudget(type) || maximum <= 0)
        return levels;
    // A budget that is not monthly, or a period without length, takes one level across the plot
    // and skips the span division below.
    if (type.budgetPeriodDays != kBudgetMonth || end <= start) {
        const int y = kPlotBottom - ScaledPixels(factor * type.budget, kScaleHeight, maximum);
        levels.push_back({y, kPlotLeft, kPlotRight});
        return levels;
    }
    int fromX = kPlotLeft;
    const double span = static_cast<double>(end - start);
    for (int serial = MonthSerial(start); serial <= MonthSerial(end); ++serial) {
        const int year = serial / kMonthsPerYear;
        const int month = serial % kMonthsPerYear + 1;
        LedgerDate monthEnd = end;
        LedgerDate nextMonth = 0;
        // December moves on to January of the next year. If MidnightOf fails, monthEnd stays at
        // the period's end.
        if (MidnightOf(month == kMonthsPerYear ? year + 1 : year,
                       month == kMonthsPerYear ? 1 : month + 1, 1, nextMonth))
            monthEnd = std::min(end, nextMonth - 1);
        // The month's own factor scales the budget: a month factor of 2, a factor of 1, a budget
        // of 50 and a maximum of 200 give 60 pixels, so y is 163. Unlike ScaledPixels, the cast
        // below drops the fraction.
        const double level = static_cast<double>(type.monthFactor[month - 1]) * factor *
                             type.budget * kScaleHeight / maximum;
        const int y = kPlotBottom - static_cast<int>(level);
        const int toX =
            kPlotLeft + static_cast<int>(std::floor(
                            (static_cast<double>(monthEnd - start) * kPlotWidth + 0.5) / span));
        levels.push_back({y, fromX, toX});
        // Each level starts where the previous one stopped, so the line has no gaps; the last
        // month ends at end, which gives x 230.
        fromX = toX;
    }
    return levels;
}

Rect EvolutionLegendBox(std::size_t slot) {
    const int left = kEvolutionLegendLeft + kLegendPitchX * static_cast<int>(slot);
    return {left, kEvolutionLegendTop, left + kEvolutionLegendSide,
            kEvolutionLegendTop + kEvolutionLegendSide};
}

std::optional<std::size_t> PileHit(std::span<const PilePiece> pieces, Point tap) {
    // The legend box counts as well as the piece, so a slot too thin to touch can still be chosen.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].piece.Contains(tap) || pieces[i].legend.Contains(tap))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> BarHit(std::span<const Rect> bars, Point tap) {
    // Rows 104 to 222 count, which leaves out the scale's top line and the baseline.
    if (tap.y < kPlotTop + 1 || tap.y > kPlotBottom - 1)
        return std::nullopt;
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (tap.x >= bars[i].left && tap.x <= bars[i].right && tap.y >= bars[i].top)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> EvolutionLegendHit(std::size_t slotCount, Point tap) {
    // Taps left of the zone must go first: a negative offset would turn into a huge or wrong slot
    // in the cast below.
    if (tap.y < kLegendHitTop || tap.y > kLegendHitBottom || tap.x < kLegendHitLeft)
        return std::nullopt;
    const int offset = tap.x - kLegendHitLeft;
    const auto slot = static_cast<std::size_t>(offset / kLegendPitchX);
    // The tenth pixel of each pitch belongs to no slot: x 131 meets slot 0, x 132 nothing and x
    // 133 slot 1.
    if (offset % kLegendPitchX >= kLegendHitWidth || slot >= slotCount)
        return std::nullopt;
    return slot;
}

std::optional<PointHit> SeriesHit(std::span<const std::vector<Point>> curves, Point tap) {
    // Rows down to 94 belong to the legend. A point at the scale's maximum lies at 103, so its
    // reach of 5 pixels stays clear of them.
    if (tap.y <= kLegendHitBottom)
        return std::nullopt;
    for (std::size_t slot = 0; slot < curves.size(); ++slot)
        for (std::size_t k = 0; k < curves[slot].size(); ++k) {
            const Point at = curves[slot][k];
            // The first match wins, not the nearest: where curves meet, the lower slot is
            // returned, and within a curve the earlier point.
            if (std::abs(at.x - tap.x) <= kPointReach && std::abs(at.y - tap.y) <= kPointReach)
                return PointHit{slot, k};
        }
    return std::nullopt;
}

Amount ScaleLineValue(int line, Amount maximum) {
    return static_cast<Amount>(kScaleLineCount + 1 - line) / kScaleLineCount * maximum;
}

int ScaleLineY(int line) {
    return kScaleLinePitch * line + kScaleLineTop;
}

Rect ScaleLineBox(int line, int textWidth) {
    const int y = ScaleLineY(line);
    // The right edge stops at 239, the screen's last column, however wide the text is.
    const int right = std::min(textWidth + kScaleBoxTextMargin, kScreenWidth - 1);
    return {kScaleBoxLeft, y - kScaleBoxHalfHeight, std::max(right, kScaleBoxLeft + 1),
            y + kScaleBoxHalfHeight};
}

Rect StripPart(std::size_t slot, std::size_t count) {
    if (count == 0)
        return {};
    const auto edge = [count](std::size_t i) {
        // Multiplying before dividing spreads the remainder and makes neighbours share an edge: 3
        // parts have edges 2, 20, 38 and 57, so the strip is filled exactly.
        return kStripLeft + static_cast<int>(i * kStripWidth / count);
    };
    return {edge(slot), kStripTop, edge(slot + 1), kStripBottom};
}

// Pile and Percentages compare the value with the total, the other two with the budget. The tests
// run in order: the other slot returns before its budget is looked at, and a missing budget leaves
// gap and percent unset.
ChartInfo InfoFigures(ChartKind kind, Amount value, Amount total, bool otherSlot,
                      std::optional<Amount> budget) {
    ChartInfo info;
    info.value = value;
    if (kind == ChartKind::Pile || kind == ChartKind::Percentages) {
        info.total = total;
        info.percent = SharePercent(value, total);
        return info;
    }
    if (otherSlot) {
        info.noBudgetFigures = kind == ChartKind::Budgets;
        return info;
    }
    if (!budget)
        return info;
    info.budget = *budget;
    Amount gap = *budget - value;
    // The sign moves into excess so that gap stays positive: a value of 100 against a budget of 80
    // gives excess, a gap of 20 and the share of 20 in 80.
    if (gap < 0) {
        info.excess = true;
        gap = -gap;
    }
    info.gap = gap;
    info.percent = SharePercent(gap, *budget);
    return info;
}

} // namespace tb
