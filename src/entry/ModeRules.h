// What the payment mode screen writes: a new or renamed mode with its cheque numbering.
#pragma once

#include <cstdint>
#include <string_view>

#include "ledger/CTallyApp.h"

namespace tb {

inline constexpr int kMsgModeExists = 32839;
// ModeRecord::chequeCounter of a mode without cheque numbering, and of a fresh cheque book.
inline constexpr std::int32_t kNoChequeNumbering = -1;
inline constexpr std::int32_t kFirstChequeCounter = 0;

// Writes the mode: a new one (key 0) is added; an existing one gets its name and a cheque counter
// restarted at 0 (or none), keeps its deferred debit, and the table stays sorted by name.
// The mode's key; 0 when the ledger refused the write.
std::uint32_t SaveMode(CTallyApp& app, std::uint32_t modeKey, std::string_view utf8Name,
                       bool cheque);

} // namespace tb
