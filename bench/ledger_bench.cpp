// Speed of balances, the maintenance pass and the month roll-over on the generated large ledger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "LargeLedger.h"
#include "ledger/Balances.h"
#include "ledger/CTallyApp.h"
#include "ledger/Maintenance.h"
#include "ledger/RollOver.h"

namespace tb {
namespace {

// One generated ledger for the whole run, in a temporary root, with a pristine copy of its bytes
// so the roll-over can start again from the same file.
class LargeLedgerFiles {
  public:
    // The files are made on the first call, which the benchmarks reach before their timed loops,
    // and removed when the process ends and the static object is destroyed.
    static LargeLedgerFiles& Get() {
        static LargeLedgerFiles files;
        return files;
    }

    Platform& platform() { return system_->platform(); }
    const std::string& path() const { return path_; }
    bool ok() const { return ok_; }

    // Rewrites the ledger from the bytes read once at construction, so what one benchmark stores
    // in the file does not reach the next.
    bool Restore() {
        return ReplaceFileAtomically(platform().files, path_, pristine_.data(), pristine_.size());
    }

    ~LargeLedgerFiles() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    LargeLedgerFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the pattern itself, which is why the pattern is a writable
        // string and can then serve as the root. On failure the root is empty and ok() stays
        // false.
        root_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        // The lookup answers null for every variable name, so the caller's environment has no say
        // in the folders. The clock stands at 10:00 on 15 June 2004.
        system_ = std::make_unique<SystemPlatform>(
            ResolveFolders(root_, [](const char*) { return nullptr; }),
            FromCalendar(2004, 6, 15, 10));
        path_ = root_ + "/TallyBase.tbk";
        // The order matters: nothing is generated without a root, and the pristine bytes can only
        // be read once the ledger has been written.
        ok_ = !root_.empty() && MakeLargeLedger(platform(), path_) &&
              ReadWholeFile(platform().files, path_, pristine_);
    }

    std::string root_;
    std::unique_ptr<SystemPlatform> system_;
    std::string path_;
    std::vector<std::uint8_t> pristine_;
    bool ok_ = false;
};

// The application over the large ledger, opened fresh from the pristine bytes.
std::unique_ptr<CTallyApp> OpenLargeLedger(benchmark::State& state) {
    LargeLedgerFiles& files = LargeLedgerFiles::Get();
    auto app = std::make_unique<CTallyApp>(files.platform());
    // The file is restored before it is opened, so the application reads the pristine bytes.
    // Callers must test for null, which comes with the error already reported to the benchmark.
    if (!files.ok() || !files.Restore() || !app->OpenLedger(files.path())) {
        state.SkipWithError("cannot make the large ledger");
        return nullptr;
    }
    return app;
}

std::uint32_t FirstAccountKey(CTallyApp& app) {
    return app.tables().KeyAt(kAccountTable, 1);
}

void BM_BalanceOfOneAccount(benchmark::State& state) {
    auto app = OpenLargeLedger(state);
    if (!app)
        return;
    // The key and the time are fetched before the loop, so only Balance itself is timed.
    const std::uint32_t key = FirstAccountKey(*app);
    const LedgerDate now = app->Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(app->Balance(key, now));
}
BENCHMARK(BM_BalanceOfOneAccount)->Unit(benchmark::kMillisecond);

void BM_BalanceOfEveryAccount(benchmark::State& state) {
    auto app = OpenLargeLedger(state);
    if (!app)
        return;
    const LedgerDate now = app->Now();
    const unsigned accounts = app->tables().accounts.Count();
    for (auto _ : state) {
        // Table positions count from 1, so the bound is inclusive. The KeyAt lookup is part of the
        // time measured.
        for (unsigned i = 1; i <= accounts; ++i)
            benchmark::DoNotOptimize(app->Balance(app->tables().accounts.KeyAt(i), now));
    }
}
BENCHMARK(BM_BalanceOfEveryAccount)->Unit(benchmark::kMillisecond);

void BM_AccountBalancesInOneWalk(benchmark::State& state) {
    auto app = OpenLargeLedger(state);
    if (!app)
        return;
    const LedgerDate now = app->Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(AccountBalances(app->tables(), app->Terms(), now, now));
}
BENCHMARK(BM_AccountBalancesInOneWalk)->Unit(benchmark::kMillisecond);

void BM_RunMaintenanceWithNothingDue(benchmark::State& state) {
    auto app = OpenLargeLedger(state);
    if (!app)
        return;
    // This untimed run deals with whatever is due. The operations are counted only after it, so
    // the timed runs should leave that count unchanged.
    if (!app->RunMaintenance(0, nullptr))
        return state.SkipWithError("the maintenance could not be written");
    const unsigned count = app->counts().operations;
    for (auto _ : state) {
        if (!app->RunMaintenance(0, nullptr))
            return state.SkipWithError("the maintenance could not be written");
    }
    if (app->counts().operations != count)
        state.SkipWithError("the maintenance found something due");
}
BENCHMARK(BM_RunMaintenanceWithNothingDue)->Unit(benchmark::kMillisecond);

// The first start in July after a start in June: three quarters of the year are folded.
void BM_MonthRollOverWithCompaction(benchmark::State& state) {
    LargeLedgerFiles& files = LargeLedgerFiles::Get();
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts again from the pristine file, because the roll-over before it has
        // already folded the operations.
        auto app = OpenLargeLedger(state);
        if (!app)
            return;
        // Both stamps are set while the clock is still in June, so the move to 1 July below is
        // seen as a change of month.
        app->settings().lastStartTime = app->Now();
        app->settings().lastArchiveTime = app->Now();
        const unsigned before = app->counts().operations;
        // The clock belongs to the platform that the benchmarks share. The June time is therefore
        // saved before the clock moves and put back after the roll-over, so that the next ledger
        // opens in June again.
        auto* clock = dynamic_cast<FixedClock*>(&files.platform().clock);
        const LedgerDate june = app->Now();
        if (clock)
            clock->Set(*FromCalendar(2004, 7, 1, 9));
        state.ResumeTiming();
        const bool rolled = MonthRollOver(*app);
        state.PauseTiming();
        if (clock)
            clock->Set(june);
        if (!rolled || app->counts().operations >= before)
            state.SkipWithError("the roll-over folded nothing");
        state.counters["folded"] = static_cast<double>(before - app->counts().operations);
        // The application is destroyed while the timer is paused, so closing it is not measured,
        // and it is gone before the next pass replaces the file.
        app.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each pass also pays for an untimed restore and opening.
BENCHMARK(BM_MonthRollOverWithCompaction)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace tb
