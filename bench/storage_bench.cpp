// Benchmarks of the record file engine on the generated full-size ledger (65,535 operations).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "GeneratedLedger.h"
#include "storage/CLedgerFile.h"

namespace {

constexpr std::size_t kOperationSize = 112;

// The large ledger, built once per process.
tb::GeneratedLedger& Large() {
    // The benchmarks that write take a Copy under a file name of their own; those that only read
    // open path() directly.
    static tb::GeneratedLedger ledger(std::filesystem::temp_directory_path());
    return ledger;
}

void BM_Open(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    for (auto _ : state) {
        // The ledger object is made inside the loop, so each pass opens the file from scratch, and
        // its destruction is timed too.
        tb::CLedgerFile ledger(large.files, large.random, large.path());
        if (!ledger.Open())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(ledger.Count("J"));
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_ReadEveryOperation(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.path());
    // An error reported before the loop makes the loop run no passes, so Read is not reached on a
    // ledger that failed to open.
    if (!ledger.Open())
        state.SkipWithError("open failed");
    std::vector<std::uint8_t> operation(kOperationSize);
    for (auto _ : state) {
        // Indices run from 1 to Count inclusive. One pass reads the whole table into the same
        // buffer, so no allocation is timed.
        const unsigned count = ledger.Count("J");
        for (unsigned i = 1; i <= count; ++i) {
            if (!ledger.Read(i, "J", operation.data(), operation.size()))
                state.SkipWithError("read failed");
            benchmark::DoNotOptimize(operation.data());
        }
    }
}
BENCHMARK(BM_ReadEveryOperation)->Unit(benchmark::kMillisecond);

// The yardstick for BM_ReadEveryOperation: one read() of the whole file into memory.
void BM_PlainReadOfWholeFile(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    // The buffer is allocated and zeroed here, outside the timing; opening and closing the file
    // are timed.
    std::vector<char> bytes(std::filesystem::file_size(large.path()));
    for (auto _ : state) {
        int fd = ::open(large.path().c_str(), O_RDONLY);
        ssize_t n = ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
        // The size is cast to the signed type so that the -1 of a failed read compares as
        // different. A failed open ends here too, since read on descriptor -1 also returns -1.
        if (n != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_PlainReadOfWholeFile)->Unit(benchmark::kMillisecond);

// Insert into a full-size J with a free slot: the last operation is deleted (untimed) first.
// Arg 0 draws the key, arg 1 gives one.
void BM_InsertOperation(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("insert.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    std::vector<std::uint8_t> operation(kOperationSize, 7);
    // The key is incremented before use, so the first one given is 0x80000001 and each later pass
    // gets the next number.
    std::uint32_t givenKey = 0x80000000u;
    for (auto _ : state) {
        state.PauseTiming();
        // Count is also the index of the last operation, as indices start at 1. Each pass removes
        // one and inserts one, so the table has the same size at every timed insert.
        if (!ledger.Delete(ledger.Count("J"), "J"))
            state.SkipWithError("delete failed");
        state.ResumeTiming();
        const std::uint32_t key = state.range(0) ? ++givenKey : 0;
        if (!ledger.Insert("J", operation.data(), operation.size(), nullptr, key))
            state.SkipWithError("insert failed");
    }
}
BENCHMARK(BM_InsertOperation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RewriteOperation(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("rewrite.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    std::vector<std::uint8_t> operation(kOperationSize, 9);
    unsigned index = 1;
    for (auto _ : state) {
        if (!ledger.Rewrite(index, "J", operation.data(), operation.size()))
            state.SkipWithError("rewrite failed");
        // The remainder runs from 0 to kMaxTableCount - 1, and the added 1 brings it back to a
        // valid index. Each step advances by 7919, so the first indices are 1, 7920 and 15839;
        // past the end the walk wraps round.
        index = (index + 7918) % tb::kMaxTableCount + 1; // spread over the table
    }
}
BENCHMARK(BM_RewriteOperation)->Unit(benchmark::kMicrosecond);

// Arg: the index whose key is looked up (the middle and the last of J).
void BM_IndexOfKey(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.path());
    if (!ledger.Open())
        state.SkipWithError("open failed");
    // The key is read once outside the loop, so only the search from key to index is timed.
    const std::uint32_t key = ledger.KeyAt(static_cast<unsigned>(state.range(0)), "J");
    for (auto _ : state)
        benchmark::DoNotOptimize(ledger.IndexOfKey(key, "J"));
}
BENCHMARK(BM_IndexOfKey)->Arg(32768)->Arg(65535)->Unit(benchmark::kMicrosecond);

void BM_CompactFullLedger(benchmark::State& state) {
    tb::GeneratedLedger& large = Large();
    tb::CLedgerFile ledger(large.files, large.random, large.Copy("compact.tbk"));
    if (!ledger.Open())
        state.SkipWithError("open failed");
    // Only the first pass compacts the copy as it was generated; each later pass works on the file
    // that the one before it left.
    for (auto _ : state) {
        if (!ledger.Compact())
            state.SkipWithError("compact failed");
    }
}
BENCHMARK(BM_CompactFullLedger)->Unit(benchmark::kMillisecond);

} // namespace
