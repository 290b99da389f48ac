// The unique-name rule of the four name tables (accounts A, modes B, expense types C, income
// types D).
#pragma once

#include <cstdint>
#include <string_view>

#include "ledger/CTallyApp.h"

namespace tb {

// True when a record of the table other than the one with key `ownKey` (0: none) has this name,
// ignoring letter case.
bool IsNameTaken(CTallyApp& app, TableId table, std::string_view utf8Name, std::uint32_t ownKey);

} // namespace tb
