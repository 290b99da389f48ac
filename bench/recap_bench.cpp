// Speed of the totals and the recap on the shared 65,535-operation ledger: the totals entries, a
// year of all accounts by type and by mode, and one type's occurrences.
#include <benchmark/benchmark.h>

#include "OpenedLedger.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Recap.h"
#include "ledger/Totals.h"

namespace tb {
namespace {

void BM_TotalsEntries(benchmark::State& state) {
    CTallyApp* app = OpenedLedger::ForReading().app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    for (auto _ : state) {
        std::vector<TotalsEntry> entries =
            ComputeTotals(app->tables(), app->Terms(), app->Now(),
                          app->settings().displayCurrencyIndex, false, "All accounts");
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_TotalsEntries)->Unit(benchmark::kMillisecond);

// A whole year before now, every account; arg 0 by type, 1 by mode, 2 the first type's rows.
void BM_RecapYear(benchmark::State& state) {
    CTallyApp* app = OpenedLedger::ForReading().app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    RecapQuery query;
    query.end = app->Now();
    query.start = FirstOfMonthBefore(query.end, kMonthsPerYear);
    query.displayCurrency = app->settings().displayCurrencyIndex;
    query.byMode = state.range(0) == 1;
    if (state.range(0) == 2)
        query.typeFilter = app->tables().expenseTypes.KeyAt(1);
    std::size_t rows = 0;
    for (auto _ : state) {
        const Recap recap = ComputeRecap(app->tables(), app->Terms(), app->Now(), query,
                                         app->regional(), "Transfer");
        rows = recap.rows.size();
        benchmark::DoNotOptimize(recap.total);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RecapYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tb
