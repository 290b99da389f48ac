// The history length choice.
#include "options/HistoryLength.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// Stored months outside 1 to 12 are brought to the nearest end: 0 shows at position 0, and 13 and
// 255 at position 11.
TEST(HistoryLength, PositionsKeepOneToTwelveMonths) {
    const struct {
        std::uint8_t stored;
        int position;
    } cases[] = {{1, 0}, {3, 2}, {12, 11}, {0, 0}, {13, 11}, {255, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(HistoryLengthPosition(c.stored), c.position) << int(c.stored);
    for (int position = 0; position < kHistoryLengthChoices; ++position)
        EXPECT_EQ(HistoryLengthPosition(HistoryMonthsAt(position)), position);
    // Positions are bounded in the same way, so an empty selection of -1 gives 1 month.
    EXPECT_EQ(HistoryMonthsAt(-1), 1);
    EXPECT_EQ(HistoryMonthsAt(40), 12);
}

} // namespace
} // namespace tb
