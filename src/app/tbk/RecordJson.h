// Ledger records as JSON objects under their field names, for tbk dump.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ledger/Records.h"

namespace tb {

nlohmann::ordered_json DateJson(LedgerDate date);
// The record of the named ledger table held in bytes (of that table's record size).
nlohmann::ordered_json RecordJson(const std::string& table, const void* bytes);
// The record size of a ledger table; 0 for a table without records (E, or unknown).
std::size_t RecordSize(const std::string& table);

} // namespace tb
