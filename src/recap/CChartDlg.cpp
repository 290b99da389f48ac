// The chart screen: lays the chart out through the chart geometry whenever the kind, the
// selection, the currency or a budget changes, and paints only that layout.
#include "recap/CChartDlg.h"

#include <algorithm>
#include <cstdio>

#include "entry/CTypeDlg.h"
#include "frame/TableNames.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/LedgerCalendar.h"
#include "resources/Bitmaps.h"
#include "resources/ChartDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace ChartDlg;

namespace {

// Draws the sums of a set of slots as a pile, percentage bars, budget bars or curves over time,
// with a panel of figures for the chosen slot. A change of kind, slot, point, currency or budget
// ends in Refresh, which lays out the current chart, fills the panel and asks for a repaint.
// Painting and tap handling both read that stored layout, so a tap hits what is on the screen. The
// curves' data is kept in series_ between refreshes; code that makes it out of date must empty it
// before calling Refresh.
constexpr int kKindTitles[] = {kPileText, kPercentagesText, kBudgetsText, kEvolutionText};
constexpr const char* kNoFigure = "---";

// Frame lines, the swatch, the information panel and the areas a repaint clears.
constexpr Rect kSwatch{10, 27, 20, 37};
// Reaches one pixel beyond kBudgetFrame at the top, right and bottom, because the frame's 2-pixel
// pen spreads to both sides of its line.
constexpr Rect kInfoArea{0, 59, 129, 82};
constexpr Rect kBudgetFrame{0, 60, 128, 81};
constexpr Rect kBudgetTapArea{1, 61, 128, 81};
constexpr int kPanelRight = 130;
constexpr int kPanelBottom = 82;
constexpr int kChartBottom = 240;
constexpr int kScreenRight = 239;

// Axes and grid.
constexpr int kAxisTop = 93;
constexpr int kAxisBottom = 233;
constexpr int kAxisLeft = 22;
constexpr int kAxisRight = 235;
constexpr Rect kZeroLabel{0, 218, 30, 228};
constexpr Rect kPercentSign{5, 85, 25, 95};
constexpr int kGridPitch = 12;
constexpr int kGridLines = 10;
constexpr int kEvolutionGrid[] = {193, 163, 133, 103};
constexpr int kGridDash = 5;
constexpr int kGridPeriod = 10;
constexpr int kBudgetDash = 2;
constexpr int kBudgetPeriod = 4;
constexpr int kBudgetPen = 2;
constexpr int kCurvePen = 2;
constexpr int kLegendPen = 4;
constexpr int kMarkerHalf = 2;
constexpr int kSelectedHalf = 4;
constexpr int kLabelHeight = 5;
constexpr int kPercentLabelRight = 25;
constexpr int kSmallFont = 10;

// Dashes of `dash` pixels every `period` along a horizontal or vertical line.
void DottedLine(Surface& surface, Point from, Point to, Rgb color, int width, int dash,
                int period) {
    // A line that is neither horizontal nor vertical is not supported: it would be drawn as a
    // vertical one at from.x.
    const bool horizontal = from.y == to.y;
    // Dashes start at the smaller coordinate whichever way the ends are given, so opposite sides
    // of a frame, walked in opposite directions, get matching dashes.
    const int first = horizontal ? std::min(from.x, to.x) : std::min(from.y, to.y);
    const int last = horizontal ? std::max(from.x, to.x) : std::max(from.y, to.y);
    for (int at = first; at < last; at += period) {
        // The last dash is cut at the end of the line: from 0 to 12 with dashes of 5 every 10
        // gives 0 to 5 and 10 to 12. The period must be positive, or the loop would not advance.
        const int end = std::min(at + dash, last);
        if (horizontal)
            surface.Line({at, from.y}, {end, from.y}, color, width);
        else
            surface.Line({from.x, at}, {from.x, end}, color, width);
    }
}

void DottedFrame(Surface& surface, const Rect& rect, Rgb color) {
    const Point corners[] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom}};
    for (int i = 0; i < 4; ++i)
        DottedLine(surface, corners[i], corners[(i + 1) % 4], color, kBudgetPen, kBudgetDash,
                   kBudgetPeriod);
}

TextStyle Small(TextAlign align = TextAlign::Left, Rgb color = kBlack) {
    return TextStyle{Font{kSmallFont, kWeightNormal}, color, align, true};
}

// Half 2 around (50, 100) gives {48, 98, 52, 102}, a square of 4 by 4 pixels.
Rect Square(Point at, int half) {
    return {at.x - half, at.y - half, at.x + half, at.y + half};
}

} // namespace

// The kind is read from the member inputs_, since the parameter has been moved from by then; this
// needs inputs_ to be declared before kind_ in the class.
CChartDlg::CChartDlg(DialogBackend& backend, CTallyApp& app, ChartInputs inputs)
    : ScreenFrame(backend, app.platform(), ChartDlgTemplate()), app_(app),
      inputs_(std::move(inputs)), kind_(inputs_.kind) {
    AllowImageExport();
    // Both ends are brought to the start of their day, so that two times on one day compare equal
    // and the tests of end against start recognise a period of a single day.
    inputs_.query.start = StartOfDay(inputs_.query.start);
    inputs_.query.end = StartOfDay(inputs_.query.end);
}

void CChartDlg::OnInitDialog() {
    const bool income = inputs_.query.income;
    SetText(kValueLabel, LoadString(income ? kMonthIncomeText : kSpentText) + std::string(":"));
    SetText(kGapLabel, LoadString(kNetText) + std::string(" :"));
    SetText(kBudgetLabel, LoadString(kBudgetText) + std::string(" :"));
    SetText(kPercentLabel, LoadString(kThusText) + std::string(" :"));
    SetSkin(kBudgetButton, kBitmapMainRepeat, kBudgetText);
    ClearItems(kCurrencyList);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    // The sums and the total are not converted here, so the caller must hand them over already in
    // the currency of the settings.
    inputs_.query.displayCurrency = app_.settings().displayCurrencyIndex;
    // The class name is needed: this class's own Select(slot, point) hides the base's, and an
    // unqualified call would still compile, choosing a chart slot instead of a list row.
    ScreenFrame::Select(kCurrencyList, static_cast<int>(inputs_.query.displayCurrency));
    // Curves need a period longer than one day. Opening falls back to the pile without a word,
    // where ChangeKind shows a message and keeps the present chart.
    if (kind_ == ChartKind::Evolution && inputs_.query.end <= inputs_.query.start)
        kind_ = ChartKind::Pile;
    Refresh();
}

// Keeps the order of chartSlots. Bars, pile pieces, curves and colours are matched to their slot
// by index alone, so the order must not change on the way.
std::vector<Amount> CChartDlg::Sums() const {
    std::vector<Amount> sums;
    for (const ChartSlot& slot : inputs_.chartSlots)
        sums.push_back(slot.sum);
    return sums;
}

// Gives the slot's type record if it has a budget, and nothing for a slot out of range, a slot
// with key 0, a record that cannot be read or a type without a budget. The panel's frame, its tap
// area, its figures and the curves' budget levels all depend on this one answer.
std::optional<TypeRecord> CChartDlg::BudgetedType(std::size_t slot) const {
    if (slot >= inputs_.chartSlots.size() || slot >= kCurveSlotCount ||
        inputs_.chartSlots[slot].key == 0)
        return std::nullopt;
    TypeRecord type{};
    if (!app_.tables().types(inputs_.query.income).ReadKey(inputs_.chartSlots[slot].key, type) ||
        !HasBudget(type))
        return std::nullopt;
    return type;
}

// Budgets are kept in a currency of their own; this factor brings them to the displayed one, so
// that they can stand beside the sums.
Amount CChartDlg::BudgetFactor(const TypeRecord& type) const {
    return app_.ConversionFactor(type.budgetCurrencyIndex, inputs_.query.displayCurrency);
}

std::optional<Amount> CChartDlg::SlotBudget(std::size_t slot) const {
    const std::optional<TypeRecord> type = BudgetedType(slot);
    if (!type)
        return std::nullopt;
    // This is the budget of the whole period, to set against a slot's sum; a point on a curve is
    // measured against MonthBudget instead.
    return PeriodBudget(*type, BudgetFactor(*type), inputs_.query.start, inputs_.query.end);
}

// Asked both when painting the red frame and when testing a tap, so the panel reacts just where
// the frame shows.
bool CChartDlg::BudgetPanelShown() const {
    return (kind_ == ChartKind::Budgets || kind_ == ChartKind::Evolution) &&
           BudgetedType(slot_).has_value();
}

void CChartDlg::Refresh() {
    // ChartKind counts from 1 and the table from 0.
    SetCaption(LoadString(kKindTitles[static_cast<int>(kind_) - 1]));
    const std::vector<Amount> sums = Sums();
    // The layouts of the other kinds are emptied so that no tap can hit a chart no longer shown.
    // budgets_ may keep old values, as it is read only under ChartKind::Budgets, which lays it out
    // afresh.
    pile_.clear();
    bars_.clear();
    hits_.clear();
    curves_.clear();
    switch (kind_) {
    case ChartKind::Pile:
        pile_ = PileLayout(sums, inputs_.total);
        break;
    case ChartKind::Percentages:
        bars_ = PercentBars(sums, inputs_.total);
        // A tap anywhere in a bar's column chooses it, however low the bar.
        for (Rect column : bars_) {
            // The loop variable is a copy: raising its top enlarges the tap area and leaves the
            // painted bar as it is.
            column.top = kPlotTop;
            hits_.push_back(column);
        }
        break;
    case ChartKind::Budgets: {
        std::vector<std::optional<Amount>> budgets;
        for (std::size_t i = 0; i < inputs_.chartSlots.size() && i < kCurveSlotCount; ++i)
            budgets.push_back(SlotBudget(i));
        budgets_ = LayoutBudgets(sums, budgets);
        for (const BudgetBar& bar : budgets_.bars)
            hits_.push_back(bar.hit);
        break;
    }
    case ChartKind::Evolution:
        // Built only when empty, so choosing another slot or point reuses the data and shows no
        // wait popup. OnSelChange and OpenBudget empty it to force a new build.
        if (series_.empty()) {
            backend().ShowWaitPopup(LoadString(kWaitText));
            series_ =
                BuildEvolution(app_.tables(), app_.Terms(), inputs_.query, inputs_.chartSlots);
            backend().HideWaitPopup();
        }
        evolutionMaximum_ = EvolutionMaximum(series_);
        for (const EvolutionSeries& series : series_)
            curves_.push_back(
                SeriesPoints(series, inputs_.query.start, inputs_.query.end, evolutionMaximum_));
        break;
    }
    // These pictures are what OnTap turns into the scale box, so they are shown for the two charts
    // that have a maximum amount to scale by.
    const bool scaled = kind_ == ChartKind::Budgets ||
                        (kind_ == ChartKind::Evolution && inputs_.query.end > inputs_.query.start);
    for (int picture : kScaleLinePictures)
        Show(picture, scaled);
    // Must follow the switch: for the curves it reads values and dates from series_, which may
    // just have been built.
    ShowInfo();
    Invalidate();
}

void CChartDlg::ShowInfo() {
    static constexpr int kFields[] = {kSlotName,    kValue,         kGapLabel,     kGap,
                                      kBudgetLabel, kBudgetOrTotal, kPercentLabel, kPercent};
    // Everything is hidden first and each branch below shows its own fields, so an early return
    // leaves nothing over from the previous slot or kind.
    for (int field : kFields)
        Show(field, false);
    Show(kBudgetButton, false);
    if (slot_ >= inputs_.chartSlots.size())
        return;
    const ChartSlot& slot = inputs_.chartSlots[slot_];
    SetText(kSlotName, slot.name);
    Show(kSlotName, true);

    Amount value = slot.sum;
    std::optional<Amount> budget;
    if (kind_ == ChartKind::Evolution) {
        value = 0;
        if (slot_ < series_.size() && point_ < series_[slot_].size())
            value = series_[slot_][point_].value;
        if (const std::optional<TypeRecord> type = BudgetedType(slot_)) {
            // A monthly budget counts the month of the day before the point.
            LedgerDate day = inputs_.query.start;
            // A point dated 1 March thus takes the budget of the last day of February. The first
            // point has no earlier day in the period and keeps the start date.
            if (slot_ < series_.size() && point_ < series_[slot_].size() && point_ > 0)
                day = series_[slot_][point_].date - kSecondsPerDay;
            budget = MonthBudget(*type, BudgetFactor(*type), day);
        }
    } else if (kind_ == ChartKind::Budgets) {
        budget = SlotBudget(slot_);
    }
    // The result selects one of four panels, tested in this order: a share of the total, dashes
    // instead of budget figures, the budget button alone, or the budget with its gap.
    const ChartInfo info = InfoFigures(kind_, value, inputs_.total, slot.key == 0, budget);
    const Rgb ink = AmountColor(!inputs_.query.income);
    SetText(kValue, app_.FormatAmount(info.value));
    SetTextColor(kValue, ink);
    Show(kValue, true);
    const auto percentText = [](std::optional<int> percent) {
        return percent ? std::to_string(*percent) + "%" : std::string(kNoFigure);
    };
    // The total borrows the field that otherwise holds the budget; the budget's label stays
    // hidden.
    if (info.total) {
        SetText(kBudgetOrTotal, app_.FormatAmount(*info.total));
        SetTextColor(kBudgetOrTotal, kRed);
        SetText(kPercent, percentText(info.percent));
        for (int field : {kBudgetOrTotal, kPercentLabel, kPercent})
            Show(field, true);
        return;
    }
    if (info.noBudgetFigures) {
        // Label and colours are set again because a slot shown earlier may have left the excess
        // label and red figures in these fields.
        SetText(kGapLabel, LoadString(kNetText) + std::string(" :"));
        for (int field : {kBudgetOrTotal, kGap, kPercent})
            SetText(field, kNoFigure);
        SetTextColor(kGap, kBlack);
        SetTextColor(kBudgetOrTotal, kBlack);
        for (int field : {kGapLabel, kGap, kBudgetLabel, kBudgetOrTotal, kPercentLabel, kPercent})
            Show(field, true);
        return;
    }
    if (!info.budget) {
        // Offered under the same conditions that OpenBudget tests, so the button does not appear
        // where pressing it would do nothing.
        Show(kBudgetButton, slot_ < kCurveSlotCount && slot.key != 0);
        return;
    }
    SetText(kBudgetOrTotal, app_.FormatAmount(*info.budget));
    SetTextColor(kBudgetOrTotal, kBlack);
    SetText(kGapLabel, LoadString(info.excess ? kExcessText : kNetText) + std::string(" :"));
    SetText(kGap, app_.FormatAmount(info.gap));
    SetTextColor(kGap, info.excess ? kRed : kBlack);
    SetText(kPercent, percentText(info.percent));
    for (int field : {kGapLabel, kGap, kBudgetLabel, kBudgetOrTotal, kPercentLabel, kPercent})
        Show(field, true);
}

// Stores both indexes unchecked. ShowInfo and the painting methods test them against the current
// data before use, so an index past the end leaves its figures or marker out.
void CChartDlg::Select(std::size_t slot, std::size_t point) {
    slot_ = slot;
    point_ = point;
    Refresh();
}

void CChartDlg::ChangeKind(ChartKind kind) {
    if (kind == kind_)
        return;
    if (kind == ChartKind::Evolution) {
        if (inputs_.query.end <= inputs_.query.start)
            return MessageBox(LoadString(kSameDayMessage));
        // The curves start at their first point, and a slot outside the first kCurveSlotCount
        // gives way to slot 0.
        point_ = 0;
        if (slot_ >= kCurveSlotCount)
            slot_ = 0;
    }
    kind_ = kind;
    // The box shows an amount derived from the old chart's maximum, so it goes with that chart.
    scaleBox_ = 0;
    Refresh();
}

void CChartDlg::OpenBudget() {
    // The size test comes before the key is read, since slot_ may lie past the end. Slots with key
    // 0 have no type to edit.
    if (slot_ >= kCurveSlotCount || slot_ >= inputs_.chartSlots.size() ||
        inputs_.chartSlots[slot_].key == 0)
        return;
    CTypeDlg type(backend(), app_, inputs_.query.income, TypeForm::Budget,
                  inputs_.chartSlots[slot_].key);
    // Leaving the form without OK keeps the curves already built.
    if (type.DoModal() != kResultOk)
        return;
    // The budget may have changed: the curves' budget levels go with it.
    series_.clear();
    Refresh();
}

void CChartDlg::OnCommand(int id) {
    if (id == kBudgetButton)
        return OpenBudget();
    ScreenFrame::OnCommand(id);
}

void CChartDlg::OnSelChange(int id) {
    if (id != kCurrencyList)
        return;
    const int chosen = Selection(kCurrencyList);
    if (chosen < 0 || static_cast<std::uint32_t>(chosen) == inputs_.query.displayCurrency)
        return;
    const auto next = static_cast<std::uint32_t>(chosen);
    // The factor leads from the old currency to the new one, so it must be taken before
    // displayCurrency is overwritten below.
    inputs_.total = ConvertSlots(inputs_.chartSlots,
                                 app_.ConversionFactor(inputs_.query.displayCurrency, next));
    inputs_.query.displayCurrency = next;
    // Kept in the program's settings too, where OnInitDialog finds it when a chart is next opened.
    app_.settings().displayCurrencyIndex = next;
    series_.clear();
    Refresh();
}

void CChartDlg::OnTap(int id) {
    // The pictures stand in the order of ChartKind, which counts from 1: picture 0 selects kind 1.
    for (int kind = 0; kind < 4; ++kind)
        if (id == kKindPictures[kind])
            return ChangeKind(static_cast<ChartKind>(kind + 1));
    for (int line = 0; line < kScaleLineCount; ++line) {
        if (id != kScaleLinePictures[line])
            continue;
        // Lines are numbered from 1 because 0 means that no box is shown. The timer takes the box
        // away again.
        scaleBox_ = line + 1;
        SetTimer(kScaleBoxTimer, kScaleBoxMilliseconds);
        return Invalidate();
    }
    ScreenFrame::OnTap(id);
}

void CChartDlg::OnTimer(int timerId) {
    if (timerId != kScaleBoxTimer)
        return;
    KillTimer(kScaleBoxTimer);
    scaleBox_ = 0;
    Invalidate();
}

bool CChartDlg::OnTapPoint(Point point) {
    // Tested before the chart, so a tap in the framed panel opens the budget form and does not
    // change the selection.
    if (BudgetPanelShown() && kBudgetTapArea.Contains(point)) {
        OpenBudget();
        return true;
    }
    switch (kind_) {
    case ChartKind::Pile:
        if (const auto slot = PileHit(pile_, point))
            Select(*slot, point_);
        break;
    case ChartKind::Percentages:
    case ChartKind::Budgets:
        if (const auto slot = BarHit(hits_, point))
            Select(*slot, point_);
        break;
    case ChartKind::Evolution:
        if (const auto slot = EvolutionLegendHit(curves_.size(), point)) {
            // A tap on the chosen slot's legend steps to its next point and wraps round: with 3
            // points, point 2 is followed by (2 + 1) % 3 = 0. An empty curve is kept away from the
            // modulo. Another slot's legend starts at point 0.
            const std::size_t count = curves_[*slot].size();
            if (*slot == slot_)
                Select(slot_, count == 0 ? 0 : (point_ + 1) % count);
            else
                Select(*slot, 0);
        } else if (const auto hit = SeriesHit(curves_, point)) {
            Select(hit->slot, hit->point);
        }
        break;
    }
    // The chart is the screen's background: a tap beside its pieces does nothing.
    return true;
}

void CChartDlg::OnDrawItem(DrawItem& item) {
    if (item.id == kControlTitleBar)
        return DrawSkinButton(item, kBitmapTitleBar, caption(), 0, 0, kWeightBold);
    ScreenFrame::OnDrawItem(item);
}

void CChartDlg::OnPaint(Surface& surface) {
    surface.Line({kPanelRight, 0}, {kPanelRight, kPanelBottom + 1}, kBlack);
    surface.Line({0, kPanelBottom}, {kScreenRight, kPanelBottom}, kBlack);
    surface.Line({0, kChartBottom}, {kScreenRight, kChartBottom}, kBlack);
    PaintAxes(surface);
    switch (kind_) {
    case ChartKind::Pile:
        PaintPile(surface);
        break;
    case ChartKind::Percentages:
    case ChartKind::Budgets:
        PaintBars(surface);
        break;
    case ChartKind::Evolution:
        PaintEvolution(surface);
        break;
    }
    PaintInfo(surface);
    // Painted last so that the box lies over the chart and its axes.
    PaintScaleBox(surface);
}

void CChartDlg::PaintAxes(Surface& surface) const {
    surface.Line({kPlotLeft, kAxisTop}, {kPlotLeft, kAxisBottom}, kBlack);
    surface.Line({kAxisLeft, kPlotBottom}, {kAxisRight, kPlotBottom}, kBlack);
    surface.Text(kZeroLabel, "0", Small(TextAlign::Center));
    if (kind_ == ChartKind::Percentages || kind_ == ChartKind::Budgets) {
        for (int line = 1; line <= kGridLines; ++line) {
            const int y = kPlotBottom - kGridPitch * line;
            DottedLine(surface, {kPlotLeft, y}, {kAxisRight, y}, kBlack, 1, kGridDash, kGridPeriod);
            if (kind_ == ChartKind::Percentages)
                surface.Text({0, y - kLabelHeight, kPercentLabelRight, y + kLabelHeight},
                             std::to_string(line * 10), Small(TextAlign::Right));
        }
        if (kind_ == ChartKind::Percentages)
            surface.Text(kPercentSign, "%", Small(TextAlign::Right));
    }
    if (kind_ == ChartKind::Evolution)
        for (int y : kEvolutionGrid)
            DottedLine(surface, {kPlotLeft, y}, {kAxisRight, y}, kBlack, 1, kGridDash, kGridPeriod);
}

void CChartDlg::PaintPile(Surface& surface) const {
    for (std::size_t i = 0; i < pile_.size(); ++i) {
        const PilePiece& piece = pile_[i];
        const Rgb color = SlotColor(i);
        surface.FillRect(piece.piece, color);
        surface.FillRect(piece.legend, color);
        surface.Text(piece.legendText, inputs_.chartSlots[i].name, Small());
        if (piece.labelKind == PileLabel::Name)
            surface.Text(piece.label, inputs_.chartSlots[i].name, Small());
        else if (piece.labelKind == PileLabel::Ellipsis)
            surface.Text(piece.label, "...", Small());
    }
}

void CChartDlg::PaintBars(Surface& surface) const {
    if (kind_ == ChartKind::Percentages) {
        for (std::size_t i = 0; i < bars_.size(); ++i)
            surface.FillRect(bars_[i], SlotColor(i));
        return;
    }
    // The bars are filled before the first outline is drawn, because an outline reaches past its
    // bar's sides and a later bar could cover it.
    for (std::size_t i = 0; i < budgets_.bars.size(); ++i)
        surface.FillRect(budgets_.bars[i].bar, SlotColor(i));
    for (const BudgetBar& bar : budgets_.bars) {
        if (!bar.budgetTop)
            continue;
        const int top = *bar.budgetTop;
        const int left = bar.bar.left - 2;
        const int right = bar.bar.right + 1;
        // A white band under the top line keeps the bar's colour and the grid out of the gaps
        // between the red dashes. For a bar from x 40 to 60 the outline runs from 38 to 61 and the
        // band from 38 to 62.
        surface.FillRect({left, top - 2, right + 1, top + 2}, kWhite);
        DottedLine(surface, {left, kPlotBottom}, {left, top}, kRed, kBudgetPen, kBudgetDash,
                   kBudgetPeriod);
        DottedLine(surface, {left, top}, {right, top}, kRed, kBudgetPen, kBudgetDash,
                   kBudgetPeriod);
        DottedLine(surface, {right, top}, {right, kPlotBottom}, kRed, kBudgetPen, kBudgetDash,
                   kBudgetPeriod);
    }
}

void CChartDlg::PaintEvolution(Surface& surface) {
    const RegionalSettings& regional = app_.regional();
    const auto dateText = [&](LedgerDate date) {
        const CivilDate civil = CivilDateOf(date);
        // Any other order puts the month first: 5 March with a slash reads 5/3 or 3/5.
        const bool dayFirst = regional.dateOrder == kDateOrderDayMonthYear;
        char text[16];
        std::snprintf(text, sizeof text, "%d%c%d", dayFirst ? civil.day : civil.month,
                      regional.dateSeparator, dayFirst ? civil.month : civil.day);
        return std::string(text);
    };
    const LedgerDate start = inputs_.query.start;
    const LedgerDate end = inputs_.query.end;
    surface.Text(kStartDateLabel, dateText(start), Small());
    surface.Text(kEndDateLabel, dateText(end), Small(TextAlign::Right));
    DottedLine(surface, {kPlotRight, kPlotBottom}, {kPlotRight, kPlotTop}, kBlack, 1, kGridDash,
               kGridPeriod);
    std::vector<LedgerDate> firstDays;
    // Dates equal to the start or end are left out, as the ends have labels of their own.
    for (LedgerDate date : EvolutionDates(start, end, kBudgetMonth))
        if (date > start && date < end)
            firstDays.push_back(date);
    const std::vector<MonthMark> marks = MonthMarks(firstDays, start, end);
    // Mark i takes its text from firstDays[i], so MonthMarks must keep the order and number of the
    // dates it is given.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        DottedLine(surface, {marks[i].x, kPlotBottom}, {marks[i].x, kPlotTop}, kBlack, 1, kGridDash,
                   kGridPeriod);
        if (marks[i].label)
            surface.Text(*marks[i].label, dateText(firstDays[i]), Small(TextAlign::Center));
    }
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const std::vector<Point>& points = curves_[i];
        const Rgb color = SlotColor(i);
        // A curve of a single point gets no line; its marker below is what shows it.
        for (std::size_t k = 1; k < points.size(); ++k)
            surface.Line(points[k - 1], points[k], color, kCurvePen);
        const bool every = MarksEveryPoint(points.size());
        for (std::size_t k = 0; k < points.size(); ++k)
            if (k == 0 || every || k + 1 == points.size())
                surface.FillRect(Square(points[k], kMarkerHalf), color);
    }
    // The larger square of the chosen point comes after the curves, so none of them covers it.
    if (slot_ < curves_.size() && point_ < curves_[slot_].size())
        surface.FillRect(Square(curves_[slot_][point_], kSelectedHalf), SlotColor(slot_));
    surface.Text(kClickOnLabel, LoadString(kClickOnText), Small(TextAlign::Right));
    for (std::size_t i = 0; i < curves_.size(); ++i)
        surface.FrameRect(EvolutionLegendBox(i), SlotColor(i), kLegendPen);
    if (const std::optional<TypeRecord> type = BudgetedType(slot_))
        for (const BudgetLevel& level :
             BudgetLevels(*type, BudgetFactor(*type), start, end, evolutionMaximum_))
            DottedLine(surface, {level.fromX, level.y}, {level.toX, level.y}, kRed, kBudgetPen,
                       kBudgetDash, kBudgetPeriod);
}

void CChartDlg::PaintInfo(Surface& surface) const {
    if (slot_ >= inputs_.chartSlots.size())
        return;
    surface.FillRect(kSwatch, SlotColor(slot_));
    // These two kinds have no budget to show and use the panel for a strip with one part per slot,
    // in the slots' colours.
    if (kind_ == ChartKind::Pile || kind_ == ChartKind::Percentages) {
        const std::size_t count = inputs_.chartSlots.size();
        for (std::size_t i = 0; i < count; ++i)
            surface.FillRect(StripPart(i, count), SlotColor(i));
        return;
    }
    if (BudgetPanelShown())
        DottedFrame(surface, kBudgetFrame, kRed);
    else
        surface.FillRect(kInfoArea, kWhite);
}

void CChartDlg::PaintScaleBox(Surface& surface) {
    if (scaleBox_ == 0)
        return;
    // The amount is worked out at each paint from the maximum of the chart shown, so it follows a
    // change of currency while the box is up.
    const Amount maximum = kind_ == ChartKind::Budgets ? budgets_.maximum : evolutionMaximum_;
    std::string text = app_.FormatAmount(ScaleLineValue(scaleBox_, maximum));
    CurrencyRecord currency{};
    // Record numbers count from 1 and the currency index from 0: index 0 reads record 1. If the
    // read fails, the amount stands without a code.
    if (app_.tables().currencies.Read(inputs_.query.displayCurrency + 1, currency))
        text += std::string(" ") + IsoCurrencyCode(currency.isoNumber);
    // Measured in the font the text is drawn in below, so that the box fits it.
    const Rect box = ScaleLineBox(scaleBox_, surface.TextWidth(text, Small().font));
    const int y = ScaleLineY(scaleBox_);
    // A triangle from the axis at the line's height to the box's left edge ties the amount to its
    // line.
    const Point pointer[] = {{kPlotLeft, y}, {box.left, box.top}, {box.left, box.bottom}};
    surface.FillPolygon(pointer, kBlack);
    surface.FillRect(box, kWhite);
    surface.FrameRect(box, kBlack, 1);
    surface.Text(box, text, Small(TextAlign::Center));
}

} // namespace tb
