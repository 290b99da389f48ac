// The account screen's rules: archive slot of the initial balance and the creation date check.
#include "entry/AccountRules.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

TEST(InitialBalanceSlot, CountsMonthsBackToTheCreationMonthAtMostTwelve) {
    struct Case {
        LedgerDate now;
        LedgerDate creation;
        int slot;
    } cases[] = {
        {Date(2004, 3, 3), Date(2004, 3, 3, 9), 0},
        {Date(2004, 3, 31), Date(2004, 3, 1), 0},
        {Date(2004, 3, 3), Date(2003, 12, 15), 3},
        {Date(2004, 4, 1), Date(2003, 12, 15), 4},
        {Date(2004, 3, 3), Date(2002, 1, 1), 12},
        {Date(2004, 3, 3), Date(2004, 4, 1), kNoArchiveSlot},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialBalanceSlot(c.now, c.creation), c.slot) << c.creation;
}

TEST(ApplyInitialBalance, PutsTheBalanceInItsSlotThenMovesItByTheChange) {
    AccountRecord account{};
    account.creationDate = Date(2003, 12, 15);
    ApplyInitialBalance(account, -100, Date(2004, 3, 3));
    EXPECT_EQ(account.initialBalance, -100);
    EXPECT_EQ(account.monthArchive[3], -100);

    // A month later December is four months back; the slot there takes the change of 350.
    account.monthArchive[4] = account.monthArchive[3];
    account.monthArchive[3] = 0;
    ApplyInitialBalance(account, 250, Date(2004, 4, 2));
    EXPECT_EQ(account.initialBalance, 250);
    EXPECT_EQ(account.monthArchive[4], 250);
    EXPECT_EQ(account.monthArchive[3], 0);
}

TEST(ApplyInitialBalance, LeavesTheArchiveAloneForALaterCreationMonth) {
    AccountRecord account{};
    account.creationDate = Date(2004, 5, 1);
    ApplyInitialBalance(account, 80, Date(2004, 3, 3));
    EXPECT_EQ(account.initialBalance, 80);
    for (Amount slot : account.monthArchive)
        EXPECT_EQ(slot, 0);
}

TEST(CheckCreationDate, WidensTheHistoryToTheCreationMonthOrRefuses) {
    const LedgerDate now = Date(2004, 5, 10, 14);
    struct Case {
        LedgerDate picked;
        bool accepted;
        int historyMonths;
    } cases[] = {
        {Date(2004, 1, 20), true, 4},  // before 1 February: four months back
        {Date(2004, 2, 1), true, 3},   // the history start itself
        {Date(2004, 5, 30), true, 3},  // later this month
        {Date(2003, 5, 1), true, 12},  // twelve months back
        {Date(2003, 4, 20), false, 3}, // thirteen months back
        {Date(2004, 6, 1), false, 3},  // a later month: no slot would carry the balance
    };
    for (const Case& c : cases) {
        CreationDateCheck check = CheckCreationDate(now, c.picked, 3);
        EXPECT_EQ(check.accepted, c.accepted) << c.picked;
        EXPECT_EQ(check.historyMonths, c.historyMonths) << c.picked;
    }
}

} // namespace
} // namespace tb::testing
