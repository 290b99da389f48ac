// The large ledger of the benchmarks, generated once in a temporary folder removed at exit.
#include "GeneratedLedger.h"

#include <cstdlib>
#include <unistd.h>

#include "LargeLedger.h"
#include "platform/Platform.h"

namespace tb {

GeneratedLedger::GeneratedLedger(const std::filesystem::path& parent) {
    std::string pattern = (parent / "tb-bench-XXXXXX").string();
    ownsFolder_ = ::mkdtemp(pattern.data()) != nullptr;
    folder_ = ownsFolder_ ? pattern : parent.string();
    path_ = folder_ + "/large.tbk";
    // The shared generator: default rows, 10 accounts, 65,535 operations.
    SystemPlatform system(ResolveFolders(folder_, [](const char*) { return nullptr; }),
                          ParseIsoDate("2026-12-16T12:00"));
    if (!MakeLargeLedger(system.platform(), path_))
        std::abort();
}

GeneratedLedger::~GeneratedLedger() {
    std::error_code ec;
    if (ownsFolder_)
        std::filesystem::remove_all(folder_, ec);
}

std::string GeneratedLedger::Copy(const char* name) const {
    const std::string copy = folder_ + "/" + name;
    std::filesystem::copy_file(path_, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

} // namespace tb
