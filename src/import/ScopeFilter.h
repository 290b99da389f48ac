// Which dates of a bank file an import profile takes: the whole file, what is new, or a range.
#pragma once

#include <cstdint>

#include "ledger/Records.h"

namespace tb {

// ImportProfileRecord::scope
inline constexpr std::uint8_t kScopeCompleteFile = 0;
inline constexpr std::uint8_t kScopeSinceLastImport = 1;
inline constexpr std::uint8_t kScopeDateRange = 2;

// Since the last import: days that ended by now and not before the day of the last import (so
// today is never taken). Date range: days that overlap fromDate..toDate. Otherwise every date.
bool ScopeFilter(const ImportProfileRecord& profile, LedgerDate date, LedgerDate now);

} // namespace tb
