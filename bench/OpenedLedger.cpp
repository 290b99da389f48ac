// The benchmarks' large ledger opened once for the run.
#include "OpenedLedger.h"

#include <filesystem>

#include "platform/Calendar.h"

namespace tb {

// This and ForReading each hold their own static, so a run using both generates two ledgers.
OpenedLedger& OpenedLedger::ForWriting() {
    static OpenedLedger ledger(false);
    return ledger;
}

OpenedLedger& OpenedLedger::ForReading() {
    static OpenedLedger ledger(true);
    return ledger;
}

// Members are built in declaration order: the ledger file exists before system_ and app_, and is
// opened last.
OpenedLedger::OpenedLedger(bool forReading)
    : large_(std::filesystem::temp_directory_path()),
      system_(ResolveFolders(std::filesystem::temp_directory_path().string(),
                             [](const char*) { return nullptr; }),
              ParseIsoDate("2026-12-16T12:00")),
      app_(std::make_unique<CTallyApp>(system_.platform())) {
    opened_ =
        forReading ? app_->OpenLedgerForReading(large_.path()) : app_->OpenLedger(large_.path());
}

} // namespace tb
