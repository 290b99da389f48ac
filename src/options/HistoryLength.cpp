// The history length choice: position p keeps p + 1 months.
#include "options/HistoryLength.h"

#include <algorithm>

namespace tb {

int HistoryLengthPosition(std::uint8_t historyMonths) {
    return std::clamp(static_cast<int>(historyMonths), 1, kHistoryLengthChoices) - 1;
}

std::uint8_t HistoryMonthsAt(int position) {
    return static_cast<std::uint8_t>(std::clamp(position, 0, kHistoryLengthChoices - 1) + 1);
}

} // namespace tb
