// tb_make_large_ledger FILE [YYYY-MM-DD [HISTORY_MONTHS]]: writes the benchmark ledger (now = the
// date given), with the history length given (1 to 12; a new ledger's 3 otherwise).
#include <cstdio>
#include <cstdlib>

#include "LargeLedger.h"
#include "ledger/CTallyApp.h"

namespace {

constexpr int kMostHistoryMonths = 12;

// Stores the history length in the ledger's settings.
bool SetHistoryMonths(tb::Platform& platform, const char* path, int months) {
    tb::CTallyApp app(platform);
    if (!app.OpenLedger(path))
        return false;
    app.settings().historyMonths = static_cast<std::uint8_t>(months);
    return app.SaveSettings().ok();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tb_make_large_ledger FILE [YYYY-MM-DD [HISTORY_MONTHS]]\n");
        return 2;
    }
    std::optional<tb::LedgerDate> now;
    if (argc > 2 && !(now = tb::ParseIsoDate(argv[2]))) {
        std::fprintf(stderr, "not a date: %s\n", argv[2]);
        return 2;
    }
    const int historyMonths = argc > 3 ? std::atoi(argv[3]) : 0;
    if (argc > 3 && (historyMonths < 1 || historyMonths > kMostHistoryMonths)) {
        std::fprintf(stderr, "history months are 1 to 12: %s\n", argv[3]);
        return 2;
    }
    tb::SystemPlatform system(
        tb::ResolveFolders(std::nullopt, [](const char* n) { return std::getenv(n); }), now);
    if (!tb::MakeLargeLedger(system.platform(), argv[1]) ||
        (historyMonths != 0 && !SetHistoryMonths(system.platform(), argv[1], historyMonths))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
