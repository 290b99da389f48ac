// Checks of a ledger beyond the engine's structure: fixed tables, sorted and unique names.
#pragma once

#include <string>
#include <vector>

namespace tb {

class CLedgerFile;

// One line per problem; empty when the ledger is sound. The file must be open.
std::vector<std::string> CheckLedger(CLedgerFile& file);

// What the user is told about a ledger that fails the checks: it is left untouched, and what
// "tbk check" says about it.
std::string FailedChecksMessage(const std::string& path, const std::vector<std::string>& problems);

} // namespace tb
