// Speed of the export on the generated ledger (10 accounts, 65,535 operations) with a history
// of 12 months: 10 Full files and 130 month files in CSV or QIF, 10 OFX statements. Files go
// beside the build, as /tmp may be a memory file system.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GeneratedLedger.h"
#include "export/CsvExport.h"
#include "export/ExportBook.h"
#include "export/ExportRun.h"
#include "ledger/CTallyApp.h"

namespace {

constexpr std::uint8_t kHistoryMonths = 12;

tb::GeneratedLedger& Large() {
    static tb::GeneratedLedger ledger(std::filesystem::current_path());
    return ledger;
}

// The application on a copy of the generated ledger, at the generator's now, in a root of its
// own; the export folder is emptied first.
struct ExportSetup {
    explicit ExportSetup(benchmark::State& state) {
        tb::GeneratedLedger& large = Large();
        const std::string copy = large.Copy("export.tbk");
        root = std::filesystem::path(copy).parent_path() / "export-root";
        std::filesystem::remove_all(root);
        system = std::make_unique<tb::SystemPlatform>(
            tb::ResolveFolders(root.string(), [](const char*) { return nullptr; }),
            tb::ParseIsoDate("2026-12-16T12:00"));
        app = std::make_unique<tb::CTallyApp>(system->platform());
        if (!app->OpenLedger(copy)) {
            state.SkipWithError("cannot open the generated ledger");
            return;
        }
        app->settings().historyMonths = kHistoryMonths;
        ok = true;
    }
    ~ExportSetup() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    tb::ExportRequest Request(std::uint8_t format) const {
        return {format, 0, tb::ExportFolder(system->platform())};
    }

    std::filesystem::path root;
    std::unique_ptr<tb::SystemPlatform> system;
    std::unique_ptr<tb::CTallyApp> app;
    bool ok = false;
};

// The files of one format written into the export folder, which already holds the files of the
// previous round (state.range(0) == 0) or is emptied before each round (1).
void ExportFiles(benchmark::State& state, std::uint8_t format, unsigned files) {
    ExportSetup setup(state);
    if (!setup.ok)
        return;
    const tb::ExportRequest request = setup.Request(format);
    const bool fresh = state.range(0) != 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            std::filesystem::remove_all(request.folder);
            state.ResumeTiming();
        }
        const tb::ExportReport report = tb::RunExport(*setup.app, request);
        if (report.written != files || !report.complete())
            state.SkipWithError("not every file was written");
    }
    state.SetLabel(fresh ? "into an empty folder" : "replacing the files");
}

void BM_ExportCsv(benchmark::State& state) {
    ExportFiles(state, tb::kExportCsv, 140);
}
BENCHMARK(BM_ExportCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportQif(benchmark::State& state) {
    ExportFiles(state, tb::kExportQif, 140);
}
BENCHMARK(BM_ExportQif)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportOfx(benchmark::State& state) {
    ExportFiles(state, tb::kExportOfx, 10);
}
BENCHMARK(BM_ExportOfx)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The parts of the CSV export without files: the one read of the ledger, and the text of the
// 10 Full files.
void BM_ExportBookRead(benchmark::State& state) {
    ExportSetup setup(state);
    if (!setup.ok)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(tb::ExportBook::Read(setup.app->tables()));
}
BENCHMARK(BM_ExportBookRead)->Unit(benchmark::kMillisecond);

void BM_CsvFullFilesText(benchmark::State& state) {
    ExportSetup setup(state);
    if (!setup.ok)
        return;
    const tb::ExportBook book = tb::ExportBook::Read(setup.app->tables());
    const tb::CsvExportContext context{setup.app->Now(), setup.app->regional(), "x"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const tb::ExportAccount& account : book.accounts())
            bytes += tb::CsvExportWriter(book, account, tb::ExportPeriod::Full(), context).size();
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_CsvFullFilesText)->Unit(benchmark::kMillisecond);

} // namespace
