// What the history length screen computes: the position of the months kept in its choice.
#pragma once

#include <cstdint>

namespace tb {

// The choice lists 1 to 12 months of detailed history.
inline constexpr int kHistoryLengthChoices = 12;

// The position that shows a stored length (a length out of range shows its nearest entry).
int HistoryLengthPosition(std::uint8_t historyMonths);
// The length a position stores.
std::uint8_t HistoryMonthsAt(int position);

} // namespace tb
