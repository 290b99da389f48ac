// The chart's geometry: pieces, bars, budget outlines, evolution points, labels kept inside the
// screen, taps and the information panel's figures.
#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "recap/ChartGeometry.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::Date;

// Pieces are stacked upwards from y 223, and a sum equal to the total fills all 125 pixels, up to
// y 98. With a total of 110, the 100 takes 100 * 125 / 110 = 114 pixels and ends at y 109, and the
// 8 takes 9 more and ends at y 100.
TEST(ChartGeometryTest, PileStacksPiecesOf125PixelsWithTheirLegend) {
    const Amount one[] = {42};
    const std::vector<PilePiece> single = PileLayout(one, 42);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].piece, (Rect{20, 98, 40, 223}));
    EXPECT_EQ(single[0].legend, (Rect{145, 103, 155, 113}));
    EXPECT_EQ(single[0].labelKind, PileLabel::Name);

    // 114, 9 and 2 of 125 pixels: the two thin pieces share one "...".
    const Amount three[] = {100, 8, 2};
    const std::vector<PilePiece> pieces = PileLayout(three, 110);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].piece, (Rect{20, 109, 40, 223}));
    EXPECT_EQ(pieces[1].piece, (Rect{20, 100, 40, 109}));
    EXPECT_EQ(pieces[1].labelKind, PileLabel::Ellipsis);
    EXPECT_EQ(pieces[2].labelKind, PileLabel::None);
    EXPECT_EQ(pieces[2].legend, (Rect{145, 133, 155, 143}));
    // A piece answers a tap on its bar or on its legend square: the second tap lies in the third
    // legend, the last one between bar and legends.
    EXPECT_EQ(PileHit(pieces, {30, 200}), 0u);
    EXPECT_EQ(PileHit(pieces, {150, 135}), 2u);
    EXPECT_EQ(PileHit(pieces, {100, 135}), std::nullopt);

    // A total of 0 draws no piece rather than dividing by it.
    const std::vector<PilePiece> empty = PileLayout(one, 0);
    EXPECT_EQ(empty[0].piece.height(), 0);
}

// A full bar is 120 pixels high, from y 223 up to 103, so 40 of 100 gives 48 pixels and a top at
// 175. Seven bars are 23 pixels wide and start 28 apart: the last begins at 35 + 6 * 28 = 203. The
// 5 pixels between two bars belong to neither.
TEST(ChartGeometryTest, PercentBarsShareThePlotsWidth) {
    const Amount one[] = {42};
    EXPECT_EQ(PercentBars(one, 42), (std::vector<Rect>{{35, 103, 230, 223}}));

    const Amount seven[] = {40, 20, 10, 10, 10, 5, 5};
    const std::vector<Rect> bars = PercentBars(seven, 100);
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_EQ(bars[0], (Rect{35, 175, 58, 223}));
    EXPECT_EQ(bars[6], (Rect{203, 217, 226, 223}));
    EXPECT_EQ(BarHit(bars, {40, 200}), 0u);
    EXPECT_EQ(BarHit(bars, {40, 150}), std::nullopt) << "above the bar";
    EXPECT_EQ(BarHit(bars, {60, 220}), std::nullopt) << "between two bars";
    EXPECT_EQ(BarHit(bars, {40, 223}), std::nullopt) << "on the axis";

    // With a total of 0 the bar is flat, as there is nothing to divide by.
    const Amount zero[] = {0};
    EXPECT_EQ(PercentBars(zero, 0)[0].height(), 0);
}

// The scale's maximum is the largest sum or budget, and it spans 120 pixels. With 60 spent against
// 50, the outline is 50 * 120 / 60 = 100 pixels high, so its top is 223 - 100 = 123. With a budget
// of 120, the bar is 60 pixels high and its top is 163.
TEST(ChartGeometryTest, BudgetBarsStayUnderTheScaleWithTheirOutlines) {
    // 60 spent against 50: the bar fills the scale, the outline stops at 100 pixels.
    const Amount sums[] = {60};
    const std::optional<Amount> budgets[] = {50};
    const BudgetLayout over = LayoutBudgets(sums, budgets);
    EXPECT_EQ(over.maximum, 60);
    EXPECT_EQ(over.bars[0].bar, (Rect{35, 103, 230, 223}));
    EXPECT_EQ(over.bars[0].budgetTop, 123);
    EXPECT_EQ(over.bars[0].hit.top, 103);

    // The budget above the sum raises the scale and the bar's hit area.
    const std::optional<Amount> large[] = {120};
    const BudgetLayout under = LayoutBudgets(sums, large);
    EXPECT_EQ(under.bars[0].bar.top, 163);
    EXPECT_EQ(under.bars[0].budgetTop, 103);
    // The hit area reaches up to the outline, so a tap between the bar's top and its budget still
    // finds the bar.
    EXPECT_EQ(under.bars[0].hit.top, 103);

    // The other types' slot, larger than the first, still fits; a slot without budget has no
    // outline; a zero sum keeps a one-pixel bar.
    const Amount withOther[] = {10, 0, 30};
    const std::optional<Amount> some[] = {std::nullopt, std::nullopt};
    const BudgetLayout layout = LayoutBudgets(withOther, some);
    EXPECT_EQ(layout.maximum, 30);
    EXPECT_EQ(layout.bars[2].bar.top, 103);
    EXPECT_EQ(layout.bars[1].bar.height(), 1);
    EXPECT_FALSE(layout.bars[0].budgetTop);

    // The maximum is held at 1 when every sum is 0, which keeps the scale's division defined.
    const Amount nothing[] = {0};
    EXPECT_EQ(LayoutBudgets(nothing, some).maximum, 1);
}

// Dates are spread over 200 pixels from x 30, values over 120 pixels up from y 223. For 1
// February, 17 * 200 / 55 gives 62 and x 92, and a value of 8 out of 24 gives 40 pixels and y 183.
TEST(ChartGeometryTest, EvolutionPointsAndMonthLabels) {
    const LedgerDate start = Date(2004, 1, 15);
    const LedgerDate end = Date(2004, 3, 10);
    const EvolutionSeries series{
        {start, 6, 0}, {Date(2004, 2, 1), 8, 0}, {Date(2004, 3, 1), 24, 0}, {end, 12, 0}};
    const Amount maximum = EvolutionMaximum(std::span(&series, 1));
    EXPECT_EQ(maximum, 24);
    // 55 days: 1 February is 17 days in, 1 March 46.
    EXPECT_EQ(SeriesPoints(series, start, end, maximum),
              (std::vector<Point>{{30, 193}, {92, 183}, {197, 103}, {230, 163}}));
    EXPECT_EQ(EvolutionMaximum(std::vector<EvolutionSeries>{{{start, 0, 0}}}), 1);
    EXPECT_EQ(DateX(end, start, start), kPlotLeft) << "no span, no division";

    // 1 February labelled; 1 March would run into the end date's label.
    const LedgerDate firsts[] = {Date(2004, 2, 1), Date(2004, 3, 1)};
    // A label is 40 pixels wide and centred on its mark, here 92 - 20 to 92 + 20. A mark whose
    // label is dropped keeps its place on the axis.
    const std::vector<MonthMark> marks = MonthMarks(firsts, start, end);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].label, (Rect{72, 225, 112, 235}));
    EXPECT_EQ(marks[1].x, 197);
    EXPECT_FALSE(marks[1].label);

    // 25 points is the last count at which each point gets its own mark.
    EXPECT_TRUE(MarksEveryPoint(25));
    EXPECT_FALSE(MarksEveryPoint(26));
}

// Legend squares start every 10 pixels, at x 123, 133 and so on, with x 132 falling between the
// first two. A curve's point is hit up to 5 pixels away on each axis: (97, 188) still finds (92,
// 183), while (92, 156) is 6 below (92, 150) and misses.
TEST(ChartGeometryTest, EvolutionTaps) {
    const std::vector<std::vector<Point>> curves{{{30, 193}, {92, 183}}, {{30, 220}, {92, 150}}};
    struct Case {
        Point tap;
        std::optional<std::size_t> legend;
        std::optional<std::size_t> slot;
        // Compared only when a slot is expected; the 0 in the other rows has no meaning.
        std::size_t point;
    } cases[] = {
        {{123, 86}, 0, std::nullopt, 0},
        {{131, 94}, 0, std::nullopt, 0},
        {{132, 90}, std::nullopt, std::nullopt, 0},
        {{133, 90}, 1, std::nullopt, 0},
        {{143, 90}, std::nullopt, std::nullopt, 0}, // slot 2 has no curve here
        {{97, 188}, std::nullopt, 0, 1},
        {{25, 225}, std::nullopt, 1, 0},
        {{92, 156}, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvolutionLegendHit(curves.size(), c.tap), c.legend) << c.tap.x << "," << c.tap.y;
        const std::optional<PointHit> hit = SeriesHit(curves, c.tap);
        // Stops here on a mismatch, so the expected slot read below is known to hold a value.
        ASSERT_EQ(hit.has_value(), c.slot.has_value()) << c.tap.x << "," << c.tap.y;
        if (hit) {
            EXPECT_EQ(hit->slot, *c.slot);
            EXPECT_EQ(hit->point, c.point);
        }
    }
}

// The period touches January, February and March, which gives three levels. A factor of 0.5 at
// index 1, February, halves the budget of 100 to 50, so on a scale of 100 the line drops from y
// 103 to 163. Each step starts where the one before ends, leaving no gap.
TEST(ChartGeometryTest, MonthlyBudgetLineStepsMonthByMonth) {
    TypeRecord type{};
    type.budget = 100;
    type.budgetPeriodDays = kBudgetMonth;
    for (Amount& factor : type.monthFactor)
        factor = 1;
    type.monthFactor[1] = 0.5f;
    const std::vector<BudgetLevel> levels =
        BudgetLevels(type, 1, Date(2004, 1, 15), Date(2004, 3, 10), 100);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].y, 103);
    EXPECT_EQ(levels[1].y, 163);
    EXPECT_EQ(levels[0].fromX, 30);
    EXPECT_EQ(levels[0].toX, levels[1].fromX);
    EXPECT_EQ(levels[2].toX, 230);

    // A weekly budget ignores the month factors here: one level across the whole plot, at 100 *
    // 120 / 200 = 60 pixels, y 163.
    type.budgetPeriodDays = kBudgetWeek;
    EXPECT_EQ(BudgetLevels(type, 1, Date(2004, 1, 15), Date(2004, 3, 10), 200),
              (std::vector<BudgetLevel>{{163, 30, 230}}));
    // A budget of 0 draws no line at all, rather than one lying on the axis.
    type.budget = 0;
    EXPECT_TRUE(BudgetLevels(type, 1, Date(2004, 1, 15), Date(2004, 3, 10), 200).empty());
}

TEST(ChartGeometryTest, ScaleBoxesAndStripStayOnTheScreen) {
    EXPECT_EQ(ScaleLineValue(1, 200), 200);
    EXPECT_EQ(ScaleLineValue(4, 200), 50);
    EXPECT_EQ(ScaleLineBox(1, 40), (Rect{35, 97, 80, 109}));
    EXPECT_EQ(ScaleLineBox(4, 400).right, 239);
    EXPECT_EQ(StripPart(0, 1), (Rect{2, 64, 57, 78}));
    EXPECT_EQ(StripPart(6, 7), (Rect{49, 64, 57, 78}));
}

// For budgets the gap is the distance between value and budget, and the percentage is that gap
// over the budget: 10 / 50 = 20. A pile instead shows the value's share of the total, 25 of 100.
// The excess flag tells which side of the budget the value is on, as the gap has no sign. A budget
// of 0 still gives a gap but no percentage.
TEST(ChartGeometryTest, InformationPanelFigures) {
    struct Case {
        const char* what;
        ChartKind kind;
        Amount value;
        bool other;
        std::optional<Amount> budget;
        std::optional<Amount> shownBudget;
        Amount gap;
        bool excess;
        std::optional<int> percent;
        bool dashes;
    } cases[] = {
        {"budget 50, spent 60", ChartKind::Budgets, 60, false, 50, 50, 10, true, 20, false},
        {"budget 50, spent 40", ChartKind::Evolution, 40, false, 50, 50, 10, false, 20, false},
        {"no budget", ChartKind::Budgets, 40, false, std::nullopt, std::nullopt, 0, false,
         std::nullopt, false},
        {"the other types", ChartKind::Budgets, 40, true, std::nullopt, std::nullopt, 0, false,
         std::nullopt, true},
        {"a budget of 0 over a short period", ChartKind::Budgets, 40, false, 0, 0, 40, true,
         std::nullopt, false},
        {"share of the total", ChartKind::Pile, 25, false, std::nullopt, std::nullopt, 0, false, 25,
         false},
    };
    for (const Case& c : cases) {
        const ChartInfo info = InfoFigures(c.kind, c.value, 100, c.other, c.budget);
        EXPECT_EQ(info.budget, c.shownBudget) << c.what;
        EXPECT_EQ(info.gap, c.gap) << c.what;
        EXPECT_EQ(info.excess, c.excess) << c.what;
        EXPECT_EQ(info.percent, c.percent) << c.what;
        EXPECT_EQ(info.noBudgetFigures, c.dashes) << c.what;
    }
    // A total of 0 leaves the share empty instead of dividing by it.
    EXPECT_EQ(InfoFigures(ChartKind::Percentages, 5, 0, false, std::nullopt).percent, std::nullopt);
}

} // namespace
} // namespace tb
