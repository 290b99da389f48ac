// Benchmarks of journaled writes on the generated full-size ledger: each sync policy, a change of
// many operations, the undo log against a copy of the whole image, and a growth's journal.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GeneratedLedger.h"
#include "storage/CLedgerFile.h"

namespace {

constexpr std::size_t kOperationSize = 112;
constexpr unsigned kOperationsPerChange = 100;

// The large ledger, built once per process beside the build rather than in /tmp, which may be a
// memory file system where fsync costs nothing.
tb::GeneratedLedger& Large() {
    static tb::GeneratedLedger ledger(std::filesystem::current_path());
    return ledger;
}

tb::SyncPolicy PolicyOf(const benchmark::State& state) {
    return state.range(0) ? tb::SyncPolicy::Durable : tb::SyncPolicy::OrderOnly;
}

const char* PolicyName(const benchmark::State& state) {
    return state.range(0) ? "Durable" : "OrderOnly";
}

// One operation inserted into the full-size J, a change of its own. The last operation is
// deleted first (untimed, OrderOnly) so J has a free slot and never grows.
void BM_JournaledInsert(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("insert.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    std::vector<std::uint8_t> operation(kOperationSize, 7);
    for (auto _ : state) {
        state.PauseTiming();
        ledger.SetSyncPolicy(tb::SyncPolicy::OrderOnly);
        if (!ledger.Delete(ledger.Count("J"), "J"))
            state.SkipWithError("delete failed");
        ledger.SetSyncPolicy(PolicyOf(state));
        state.ResumeTiming();
        if (!ledger.Insert("J", operation.data(), operation.size()))
            state.SkipWithError("insert failed");
    }
    state.SetLabel(PolicyName(state));
}
BENCHMARK(BM_JournaledInsert)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One operation rewritten in place, a change of its own, spread over the table.
void BM_JournaledRewrite(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("rewrite.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    ledger.SetSyncPolicy(PolicyOf(state));
    std::vector<std::uint8_t> operation(kOperationSize, 9);
    unsigned index = 1;
    for (auto _ : state) {
        if (!ledger.Rewrite(index, "J", operation.data(), operation.size()))
            state.SkipWithError("rewrite failed");
        index = (index + 7918) % tb::kMaxTableCount + 1;
    }
    state.SetLabel(PolicyName(state));
}
BENCHMARK(BM_JournaledRewrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A change of 100 rewrites committed at once; the time per iteration is per change.
void BM_ChangeOfHundredRewrites(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("change.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    ledger.SetSyncPolicy(PolicyOf(state));
    std::vector<std::uint8_t> operation(kOperationSize, 5);
    unsigned index = 1;
    for (auto _ : state) {
        if (!ledger.BeginChange())
            state.SkipWithError("begin failed");
        for (unsigned i = 0; i < kOperationsPerChange; ++i) {
            if (!ledger.Rewrite(index, "J", operation.data(), operation.size()))
                state.SkipWithError("rewrite failed");
            index = (index + 7918) % tb::kMaxTableCount + 1;
        }
        if (!ledger.CommitChange())
            state.SkipWithError("commit failed");
    }
    state.SetLabel(PolicyName(state));
}
BENCHMARK(BM_ChangeOfHundredRewrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a change costs in memory work: BeginChange, one rewrite, RollbackChange (the undo log of
// the rewritten bytes), nothing written.
void BM_UndoLogOfOneRewrite(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("undo.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    std::vector<std::uint8_t> operation(kOperationSize, 3);
    for (auto _ : state) {
        if (!ledger.BeginChange() || !ledger.Rewrite(1, "J", operation.data(), operation.size()))
            state.SkipWithError("change failed");
        ledger.RollbackChange();
    }
}
BENCHMARK(BM_UndoLogOfOneRewrite)->Unit(benchmark::kMicrosecond);

// The yardstick the undo log replaces: copying the whole image at each BeginChange.
void BM_CopyOfWholeImage(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    const std::vector<std::uint8_t> image(std::filesystem::file_size(large.Copy("image.tbk")), 1);
    for (auto _ : state) {
        std::vector<std::uint8_t> copy = image;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_CopyOfWholeImage)->Unit(benchmark::kMicrosecond);

// A growth of A by one slot: it moves J's neighbours and the whole data area, so the journal
// holds the whole tail of the file.
void BM_JournaledGrowthOfWholeTail(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("growth.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    ledger.SetSyncPolicy(PolicyOf(state));
    for (auto _ : state) {
        if (!ledger.GrowTable("A", 1))
            state.SkipWithError("growth failed");
    }
    state.SetLabel(PolicyName(state));
}
BENCHMARK(BM_JournaledGrowthOfWholeTail)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
