// Speed of the chart on the shared 65,535-operation ledger, from a recap of all expense types
// over the twelve months before now: the evolution series of the six largest types, and a
// selection followed by a repaint in each kind, painted by Qt on an image of the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "OpenedLedger.h"
#include "ledger/ChartFigures.h"
#include "ledger/LedgerCalendar.h"
#include "platform/DialogDriver.h"
#include "platform/ScriptedBackend.h"
#include "platform/qt/QtSurface.h"
#include "recap/CChartDlg.h"
#include "resources/ResourceBitmapPainter.h"

namespace tb {
namespace {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 254;

ChartInputs YearOfExpenses(CTallyApp& app, ChartKind kind) {
    RecapQuery query;
    query.end = StartOfDay(app.Now());
    query.start = FirstOfMonthBefore(query.end, kMonthsPerYear);
    query.displayCurrency = app.settings().displayCurrencyIndex;
    const Recap recap =
        ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(), "Transfer");
    return {query, kind, recap.total, ChartSlots(recap.rows, "Other...")};
}

void BM_EvolutionSeries(benchmark::State& state) {
    CTallyApp* app = OpenedLedger::ForReading().app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    const ChartInputs inputs = YearOfExpenses(*app, ChartKind::Evolution);
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<EvolutionSeries> series =
            BuildEvolution(app->tables(), app->Terms(), inputs.query, inputs.chartSlots);
        points = 0;
        for (const EvolutionSeries& one : series)
            points += one.size();
        benchmark::DoNotOptimize(series.data());
    }
    state.counters["slots"] =
        static_cast<double>(std::min(inputs.chartSlots.size(), kCurveSlotCount));
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_EvolutionSeries)->Unit(benchmark::kMillisecond);

// Kind 1 to 4: a tap selecting the other of the first two slots, then the whole chart painted.
void BM_ChartSelectAndRepaint(benchmark::State& state) {
    OpenedLedger& ledger = OpenedLedger::ForWriting();
    CTallyApp* app = ledger.app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    static int argc = 1;
    static char name[] = "tb_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication qt(argc, argv);
    const auto kind = static_cast<ChartKind>(state.range(0));
    ScriptedBackend ui(ledger.inputPanel());
    CChartDlg chart(ui, *app, YearOfExpenses(*app, kind));
    DialogDriver driver(chart);
    driver.Init(); // builds the evolution series once, as the screen's first paint does
    const ResourceBitmapPainter bitmaps;
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    std::size_t slot = 0;
    for (auto _ : state) {
        slot = 1 - slot;
        const int s = static_cast<int>(slot);
        Point tap{150, 108 + 15 * s}; // the Pile legend
        if (kind == ChartKind::Percentages || kind == ChartKind::Budgets)
            tap = {40 + 30 * s, 222}; // low in the bar
        if (kind == ChartKind::Evolution)
            tap = {127 + 10 * s, 90}; // the curves' legend
        if (!driver.TapAt(tap).ok())
            return state.SkipWithError("the tap met nothing");
        image.fill(Qt::white);
        QPainter painter(&image);
        QtSurface surface(painter, bitmaps);
        driver.PaintBackground(surface);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    if (chart.selectedSlot() != slot)
        state.SkipWithError("the tap did not select the slot");
}
BENCHMARK(BM_ChartSelectAndRepaint)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tb
