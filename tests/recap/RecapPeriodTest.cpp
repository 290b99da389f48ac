// The recap's period picks as a table: ends before the start put back, starts before the
// history held at its first day, days widened to midnight and the last second.
#include "recap/RecapPeriod.h"

#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

// Each row makes one pick on the same period, 1 to 5 March 2004. A pick that would turn the period
// round changes neither date and sets putBack: 29 February as an end leaves both as they were. A
// start before the history is not refused but moved to the history's first day, with limited set:
// 30 November 2003 becomes 1 December.
TEST(RecapPeriod, PicksTable) {
    const LedgerDate start = Date(2004, 3, 1);
    const LedgerDate end = Date(2004, 3, 5, 23, 59, 59);
    const LedgerDate history = Date(2003, 12, 1);
    const struct {
        const char* what;
        // Chooses the function under test; only PickStart is given the history's first day, as an
        // end is checked against the start alone.
        bool pickEnd;
        LedgerDate chosen;
        PeriodPick expected;
    } cases[] = {
        {"end later",
         true,
         Date(2004, 4, 2, 12),
         {start, Date(2004, 4, 2, 23, 59, 59), false, false}},
        {"end on the start day",
         true,
         Date(2004, 3, 1),
         {start, Date(2004, 3, 1, 23, 59, 59), false, false}},
        {"end before the start", true, Date(2004, 2, 29), {start, end, true, false}},
        {"start earlier", false, Date(2004, 2, 3, 8), {Date(2004, 2, 3), end, false, false}},
        {"start on the end day",
         false,
         Date(2004, 3, 5, 18),
         {Date(2004, 3, 5), end, false, false}},
        {"start after the end", false, Date(2004, 3, 6), {start, end, true, false}},
        {"start at the history limit", false, history, {history, end, false, false}},
        {"start before the history", false, Date(2003, 11, 30), {history, end, false, true}},
    };
    for (const auto& c : cases) {
        const PeriodPick pick =
            c.pickEnd ? PickEnd(start, end, c.chosen) : PickStart(start, end, c.chosen, history);
        EXPECT_EQ(pick.start, c.expected.start) << c.what;
        EXPECT_EQ(pick.end, c.expected.end) << c.what;
        EXPECT_EQ(pick.putBack, c.expected.putBack) << c.what;
        EXPECT_EQ(pick.limited, c.expected.limited) << c.what;
    }
}

} // namespace
} // namespace tb::testing
