// Speed of the totals and the recap on the shared 65,535-operation ledger: the totals entries, a
// year of all accounts by type and by mode, and one type's occurrences.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GeneratedLedger.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Recap.h"
#include "ledger/Totals.h"

namespace tb {
namespace {

// The generated ledger opened once for the run, at the time it was generated for.
class OpenLedger {
  public:
    static OpenLedger& Get() {
        static OpenLedger ledger;
        return ledger;
    }
    CTallyApp* app() { return opened_ ? app_.get() : nullptr; }

  private:
    OpenLedger()
        : large_(std::filesystem::temp_directory_path()),
          system_(ResolveFolders(std::filesystem::temp_directory_path().string(),
                                 [](const char*) { return nullptr; }),
                  ParseIsoDate("2026-12-16T12:00")),
          app_(std::make_unique<CTallyApp>(system_.platform())) {
        opened_ = app_->OpenLedgerForReading(large_.path());
    }

    GeneratedLedger large_;
    SystemPlatform system_;
    std::unique_ptr<CTallyApp> app_;
    bool opened_ = false;
};

void BM_TotalsEntries(benchmark::State& state) {
    CTallyApp* app = OpenLedger::Get().app();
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
    CTallyApp* app = OpenLedger::Get().app();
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
