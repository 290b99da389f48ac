// The main screen's plain form logic: what the form shows, the repetition list and the
// destination account.
#include "entry/MainForm.h"

#include <gtest/gtest.h>

namespace tb::testing {
namespace {

TEST(RepeatFitsList, OnlyNoneMonthlyUpToElevenAndMonthlyIndefinitelyFit) {
    struct Case {
        std::uint32_t settings;
        std::int32_t count;
        bool fits;
        int entry;
    } cases[] = {
        {kPeriodMonth, 0, true, 0},
        {kPeriodWeek, 0, true, 0},
        {kPeriodMonth, 5, true, 5},
        {kPeriodMonth, 11, true, 11},
        {kPeriodMonth, 12, false, -1},
        {kPeriodWeek, 3, false, -1},
        {kPeriodMonth | kRepeatIndefinitely, 0, true, 12},
        {kPeriodYear | kRepeatIndefinitely, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settings) + " x" + std::to_string(c.count));
        EXPECT_EQ(RepeatFitsList(c.settings, c.count), c.fits);
        if (c.fits) {
            EXPECT_EQ(RepeatListEntry(c.settings, c.count), c.entry);
        }
    }
}

TEST(DestinationAccountPosition, SkipsTheSourceMissingFromTheDestinationList) {
    // Three accounts; source at 1: the destination list holds accounts 0 and 2.
    EXPECT_EQ(DestinationAccountPosition(1, 0), 0);
    EXPECT_EQ(DestinationAccountPosition(1, 1), 2);
    EXPECT_EQ(DestinationAccountPosition(0, 0), 1);
    EXPECT_EQ(DestinationAccountPosition(2, 1), 1);
}

} // namespace
} // namespace tb::testing
