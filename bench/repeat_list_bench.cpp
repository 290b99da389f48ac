// Speed of the repeat list on the shared 65,535-operation ledger: opening it on the first
// account, and listing every account's series.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GeneratedLedger.h"
#include "entry/CRepeatListDlg.h"
#include "ledger/CTallyApp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/RepeatListDlgIds.h"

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
    InputPanel& inputPanel() { return system_.platform().inputPanel; }

  private:
    OpenLedger()
        : large_(std::filesystem::temp_directory_path()),
          system_(ResolveFolders(std::filesystem::temp_directory_path().string(),
                                 [](const char*) { return nullptr; }),
                  ParseIsoDate("2026-12-16T12:00")),
          app_(std::make_unique<CTallyApp>(system_.platform())) {
        opened_ = app_->OpenLedger(large_.path());
    }

    GeneratedLedger large_;
    SystemPlatform system_;
    std::unique_ptr<CTallyApp> app_;
    bool opened_ = false;
};

// Opens the list and closes it again at once; `steps` (JSON Lines) run in between.
void RunRepeatList(benchmark::State& state, const std::string& steps) {
    OpenLedger& ledger = OpenLedger::Get();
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
