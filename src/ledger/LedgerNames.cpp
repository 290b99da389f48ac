// Names of records as the screens and messages show them.
#include "ledger/LedgerNames.h"

#include "ledger/RecordText.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

inline constexpr int kTransferModeNameId = 32814;

} // namespace

std::string ModeName(const LedgerTables& tables, std::uint32_t modeKey) {
    if (modeKey == 0)
        return LoadString(kTransferModeNameId);
    ModeRecord mode{};
    if (!tables.modes.ReadKey(modeKey, mode))
        return {};
    return LoadText(mode.name);
}

} // namespace tb
