// Names of records as the screens and messages show them.
#pragma once

#include <cstdint>
#include <string>

#include "ledger/LedgerTables.h"

namespace tb {

// The mode's name (UTF-8); key 0 gives the "Transfer" text, an unknown key an empty text.
std::string ModeName(const LedgerTables& tables, std::uint32_t modeKey);

} // namespace tb
