// Generator of a realistic large ledger for benchmarks and tbk runs.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace tb {

inline constexpr unsigned kLargeLedgerAccounts = 10;
inline constexpr unsigned kLargeLedgerOperations = 65535;

// Creates at path a ledger with the default rows, 10 accounts and `operations` operations spread
// over the twelve months before the platform clock's now: mostly expenses and incomes, some
// transfer pairs, and some monthly series whose next occurrence is still to come, so nothing is
// due at now. Deterministic for a given now.
bool MakeLargeLedger(Platform& platform, const std::string& path,
                     unsigned operations = kLargeLedgerOperations);

} // namespace tb
