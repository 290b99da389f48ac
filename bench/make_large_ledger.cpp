// tb_make_large_ledger FILE [YYYY-MM-DD]: writes the benchmark ledger (now = the date given).
#include <cstdio>
#include <cstdlib>

#include "LargeLedger.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tb_make_large_ledger FILE [YYYY-MM-DD]\n");
        return 2;
    }
    std::optional<tb::LedgerDate> now;
    if (argc > 2 && !(now = tb::ParseIsoDate(argv[2]))) {
        std::fprintf(stderr, "not a date: %s\n", argv[2]);
        return 2;
    }
    tb::SystemPlatform system(
        tb::ResolveFolders(std::nullopt, [](const char* n) { return std::getenv(n); }), now);
    if (!tb::MakeLargeLedger(system.platform(), argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
