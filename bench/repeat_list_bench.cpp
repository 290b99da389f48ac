// Speed of the repeat list on the shared 65,535-operation ledger: opening it on the first
// account, and listing every account's series.
#include <benchmark/benchmark.h>

#include "OpenedLedger.h"
#include "entry/CRepeatListDlg.h"
#include "ledger/CTallyApp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/RepeatListDlgIds.h"

namespace tb {
namespace {

// Opens the list and closes it again at once; `steps` (JSON Lines) run in between.
void RunRepeatList(benchmark::State& state, const std::string& steps) {
    OpenedLedger& ledger = OpenedLedger::ForWriting();
    CTallyApp* app = ledger.app();
    if (!app)
        return state.SkipWithError("cannot open the generated ledger");
    std::size_t listed = 0;
    for (auto _ : state) {
        ScriptedBackend ui(ledger.inputPanel());
        ui.Script(steps + "{\"do\": \"enter\"}\n");
        CRepeatListDlg list(ui, *app);
        list.DoModal();
        listed = list.entries().size();
    }
    state.counters["series"] = static_cast<double>(listed);
}

void BM_OpenRepeatList(benchmark::State& state) {
    RunRepeatList(state, "");
}
BENCHMARK(BM_OpenRepeatList)->Unit(benchmark::kMillisecond);

void BM_RepeatListOfEveryAccount(benchmark::State& state) {
    RunRepeatList(state,
                  "{\"do\": \"select\", \"id\": " + std::to_string(RepeatListDlg::kAccountList) +
                      ", \"text\": \"All\"}\n");
}
BENCHMARK(BM_RepeatListOfEveryAccount)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tb
