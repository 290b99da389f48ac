// Where the chart's pieces, bars, points, lines and labels go on the 240-pixel screen, and which
// slot a tap meets: plain functions of the figures, so the screen only draws what they return.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ledger/ChartFigures.h"
#include "platform/Surface.h"

namespace tb {

enum class ChartKind { Pile = 1, Percentages = 2, Budgets = 3, Evolution = 4 };

// The plot: its origin, its width and the height of its value scale, in pixels.
inline constexpr int kPlotLeft = 30;
inline constexpr int kPlotRight = 230;
inline constexpr int kPlotBottom = 223;
inline constexpr int kPlotWidth = 200;
inline constexpr int kScaleHeight = 120;
inline constexpr int kPlotTop = kPlotBottom - kScaleHeight;
inline constexpr int kPileHeight = 125;
inline constexpr int kScreenWidth = 240;
// The four scale lines, from the top; line a (1 to 4) is worth (5 - a) / 4 of the maximum.
inline constexpr int kScaleLineCount = 4;

Rgb SlotColor(std::size_t slot);

// The integer part of value * scale / whole + 0.5, in double precision; 0 for a whole of 0.
int ScaledPixels(double value, double scale, double whole);

enum class PileLabel { Name, Ellipsis, None };

struct PilePiece {
    Rect piece;      // the slot's part of the stacked bar
    Rect legend;     // its colour box in the legend
    Rect legendText; // its name beside the box
    Rect label;      // its name beside the piece
    PileLabel labelKind = PileLabel::Name;
};
// One piece per slot from the bottom up, 125 pixels for the whole total.
std::vector<PilePiece> PileLayout(std::span<const Amount> sums, Amount total);

// The bars of Percentages and Budgets: one per slot, side by side over the plot's width, each
// `heights[i]` pixels high.
std::vector<Rect> BarLayout(std::span<const int> heights);
// Percentages: each bar's share of 120 pixels.
std::vector<Rect> PercentBars(std::span<const Amount> sums, Amount total);

struct BudgetBar {
    Rect bar;
    std::optional<int> budgetTop; // the y of the dotted budget outline, when the slot has one
    Rect hit;                     // the bar, raised to the outline when it is higher
};
struct BudgetLayout {
    Amount maximum = 1; // the scale's top: the largest sum or budget, 1 when all are 0
    std::vector<BudgetBar> bars;
};
// budgets[i]: slot i's budget over the period, when its type has one.
BudgetLayout LayoutBudgets(std::span<const Amount> sums,
                           std::span<const std::optional<Amount>> budgets);

// Evolution: the scale's top, the largest value or budget of all points, 1 when all are 0.
Amount EvolutionMaximum(std::span<const EvolutionSeries> series);
int DateX(LedgerDate date, LedgerDate start, LedgerDate end);
int ValueY(Amount value, Amount maximum);
std::vector<Point> SeriesPoints(const EvolutionSeries& series, LedgerDate start, LedgerDate end,
                                Amount maximum);
// Every point gets a marker when a series has 25 points or fewer; otherwise only the last.
bool MarksEveryPoint(std::size_t pointCount);

struct MonthMark {
    int x = 0;
    std::optional<Rect> label; // where its date goes, when there is room
};
// The dotted lines of the first days of months between start and end; a label goes where it
// keeps clear of the previous label and of the end date's, inside the screen.
std::vector<MonthMark> MonthMarks(std::span<const LedgerDate> firstDays, LedgerDate start,
                                  LedgerDate end);
inline constexpr Rect kStartDateLabel{30, 225, 70, 235};
inline constexpr Rect kEndDateLabel{199, 225, 239, 235};

struct BudgetLevel {
    int y = 0;
    int fromX = 0;
    int toX = 0;
    friend bool operator==(const BudgetLevel&, const BudgetLevel&) = default;
};
// The selected slot's budget line: one level per calendar month for a monthly budget, else one
// level across the plot.
std::vector<BudgetLevel> BudgetLevels(const TypeRecord& type, Amount factor, LedgerDate start,
                                      LedgerDate end, Amount maximum);

// The Evolution legend: "Click on the", then slot i's box.
inline constexpr Rect kClickOnLabel{40, 85, 120, 95};
Rect EvolutionLegendBox(std::size_t slot);

// Taps. Each returns the slot met, or nothing.
std::optional<std::size_t> PileHit(std::span<const PilePiece> pieces, Point tap);
std::optional<std::size_t> BarHit(std::span<const Rect> bars, Point tap);
std::optional<std::size_t> EvolutionLegendHit(std::size_t slotCount, Point tap);
struct PointHit {
    std::size_t slot = 0;
    std::size_t point = 0;
};
std::optional<PointHit> SeriesHit(std::span<const std::vector<Point>> curves, Point tap);

// Scale-line value boxes: the value of line a (1 to 4) and the box of a text that wide, kept
// inside the screen.
Amount ScaleLineValue(int line, Amount maximum);
int ScaleLineY(int line);
Rect ScaleLineBox(int line, int textWidth);

// The Pile and Percentages colour strip of the information panel: part i of `count`.
Rect StripPart(std::size_t slot, std::size_t count);

// The information panel's figures for the selected slot.
struct ChartInfo {
    Amount value = 0;             // the slot's sum, or the selected point's value
    std::optional<Amount> total;  // Pile and Percentages: the total
    std::optional<Amount> budget; // Budgets and Evolution: the budget, when there is one
    Amount gap = 0;               // |budget - value|
    bool excess = false;          // the value passed the budget
    std::optional<int> percent;   // share of the total, or gap against the budget
    bool noBudgetFigures = false; // Budgets on the other slot: "---"
};
// budget: the slot type's budget for this view (over the period, or for the point's month);
// nothing when its type has none.
ChartInfo InfoFigures(ChartKind kind, Amount value, Amount total, bool otherSlot,
                      std::optional<Amount> budget);

} // namespace tb
