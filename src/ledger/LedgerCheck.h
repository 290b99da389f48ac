// Checks of a ledger beyond the engine's structure: fixed tables, sorted and unique names.
#pragma once

#include <string>
#include <vector>

namespace tb {

class CLedgerFile;

// One line per problem; empty when the ledger is sound. The file must be open.
std::vector<std::string> CheckLedger(CLedgerFile& file);

} // namespace tb
