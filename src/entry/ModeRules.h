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

// The cheque counter after the screen's OK: kept while the mode still numbers cheques (or still
// does not), restarted at 0 when numbering is switched on, none when it is switched off. A kept
// counter never hands out a number already used.
std::int32_t KeptChequeCounter(std::int32_t counter, bool cheque);

// Writes the mode: a new one (key 0) is added; an existing one gets its name and its cheque
// counter as KeptChequeCounter says, keeps its deferred debit, and the table stays sorted by name.
// The result carries the mode's key, or the ledger's refusal.
WriteResult SaveMode(CTallyApp& app, std::uint32_t modeKey, std::string_view utf8Name, bool cheque);

} // namespace tb
