// Speed of the edit list and the History screen on the shared 65,535-operation ledger: opening
// the list on one account's month and on every account from the oldest month, a header tap, and
// the History listing.
#include <benchmark/benchmark.h>

#include "OpenedLedger.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/MonthHistory.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/EditListDlgIds.h"
#include "resources/ids/HistoryDlgIds.h"
#include "review/CEditListDlg.h"
#include "review/CHistoryDlg.h"

namespace tb {
namespace {

std::string Step(const std::string& action, int id) {
    return "{\"do\": \"" + action + "\", \"id\": " + std::to_string(id) + "}\n";
}

// Opens the list, plays `steps` and closes it: loading, sorting, filling the lists and drawing
// the rows each time.
void RunEditList(benchmark::State& state, std::uint32_t account, int monthsBack, bool bounded,
                 const std::string& steps) {
    OpenedLedger& ledger = OpenedLedger::ForWriting();
    CTallyApp* app = ledger.app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    const LedgerDate viewed = FirstOfMonthBefore(app->Now(), monthsBack);
    std::size_t listed = 0;
    for (auto _ : state) {
        ScriptedBackend ui(ledger.inputPanel());
        ui.Script(steps + "{\"do\": \"enter\"}\n");
        CEditListDlg list(ui, *app, account, viewed, bounded);
        list.DoModal();
        listed = list.entries().size();
    }
    state.counters["rows"] = static_cast<double>(listed);
}

std::uint32_t FirstAccount() {
    CTallyApp* app = OpenedLedger::ForWriting().app();
    return app ? app->tables().accounts.KeyAt(1) : 0;
}

void BM_EditListOneAccountsMonth(benchmark::State& state) {
    RunEditList(state, FirstAccount(), 1, true, "");
}
BENCHMARK(BM_EditListOneAccountsMonth)->Unit(benchmark::kMillisecond);

void BM_EditListFromTheMainScreen(benchmark::State& state) {
    RunEditList(state, FirstAccount(), 0, false, "");
}
BENCHMARK(BM_EditListFromTheMainScreen)->Unit(benchmark::kMillisecond);

void BM_EditListAllAccountsUnbounded(benchmark::State& state) {
    // From thirteen months back: every operation of the ledger.
    RunEditList(state, 0, 13, false, "");
}
BENCHMARK(BM_EditListAllAccountsUnbounded)->Unit(benchmark::kMillisecond);

void BM_EditListAllAccountsUnboundedAmountTap(benchmark::State& state) {
    // Opening as above, then a tap on the amount header: the difference is the tap.
    RunEditList(state, 0, 13, false, Step("tap", EditListDlg::kHeaderPictures[3][1]));
}
BENCHMARK(BM_EditListAllAccountsUnboundedAmountTap)->Unit(benchmark::kMillisecond);

void BM_EditListAllAccountsUnboundedTenTaps(benchmark::State& state) {
    // Opening as above, then ten header taps (amount and date in turn): a tap costs a tenth of the
    // difference from the opening alone.
    std::string taps;
    for (int tap = 0; tap < 5; ++tap)
        taps += Step("tap", EditListDlg::kHeaderPictures[3][1]) +
                Step("tap", EditListDlg::kHeaderPictures[0][1]);
    RunEditList(state, 0, 13, false, taps);
}
BENCHMARK(BM_EditListAllAccountsUnboundedTenTaps)->Unit(benchmark::kMillisecond);

void BM_EditListOneAccountsMonthTypeTap(benchmark::State& state) {
    RunEditList(state, FirstAccount(), 1, true, Step("tap", EditListDlg::kHeaderPictures[1][1]));
}
BENCHMARK(BM_EditListOneAccountsMonthTypeTap)->Unit(benchmark::kMillisecond);

// The sort alone, on every operation of the ledger, by each column.
void BM_SortEveryOperation(benchmark::State& state) {
    CTallyApp* app = OpenedLedger::ForWriting().app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    const LedgerTerms terms = app->Terms();
    const std::vector<EditListEntry> loaded =
        LoadEditList(app->tables(), terms, app->Now(), 0, FirstOfMonthBefore(app->Now(), 13), false)
            .entries;
    const EditListNames names = EditListNames::Load(*app);
    const auto column = static_cast<SortColumn>(state.range(0));
    for (auto _ : state) {
        std::vector<EditListEntry> entries = loaded;
        SortEntries(entries, column, true, names);
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["rows"] = static_cast<double>(loaded.size());
}
BENCHMARK(BM_SortEveryOperation)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_HistoryScreen(benchmark::State& state) {
    OpenedLedger& ledger = OpenedLedger::ForWriting();
    CTallyApp* app = ledger.app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    for (auto _ : state) {
        ScriptedBackend ui(ledger.inputPanel());
        ui.Script("{\"do\": \"enter\"}\n");
        CHistoryDlg history(ui, *app);
        history.DoModal();
    }
}
BENCHMARK(BM_HistoryScreen)->Unit(benchmark::kMillisecond);

void BM_HistoryListing(benchmark::State& state) {
    CTallyApp* app = OpenedLedger::ForWriting().app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    const std::uint32_t account = FirstAccount();
    for (auto _ : state) {
        const MonthHistory history = ComputeMonthHistory(app->tables(), app->Terms(), app->Now(),
                                                         account, 0, app->settings().historyMonths);
        benchmark::DoNotOptimize(history.balances.data());
    }
}
BENCHMARK(BM_HistoryListing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tb
