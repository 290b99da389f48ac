// Month-end balances over a real ledger: the months listed and openable, archives and operations
// cumulated from the oldest month, what the current month leaves out, and the chosen currency.
#include "BalanceLedger.h"

#include <gmock/gmock.h>

#include "ledger/MonthHistory.h"

namespace tb {
namespace {

using testing::Date;
using ::testing::ElementsAre;
using testing::kEuro;
using testing::kFranc;

// Fills an account with archived amounts and dated operations, sets the clock, and compares what
// ComputeMonthHistory returns. Row 0 is the month before the current one and higher rows go back
// in time, while balances accumulate the other way, from the oldest row to row 0. With the clock
// of SetUp, 5 March 2004, row 0 is February 2004 and row 11 is March 2003. Each Compute reads the
// clock when it is called, so a test can move the date and compute again over the same records.
class MonthHistoryTest : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 5, 10));
    }

    MonthHistory Compute(std::uint32_t account, std::uint32_t currency = kEuro,
                         int historyMonths = 3) {
        return ComputeMonthHistory(app.tables(), app.Terms(), app.Now(), account, currency,
                                   historyMonths);
    }

    // Only the first listed entries are rows of the account. Copying them out lets ElementsAre
    // check their number along with their values.
    std::vector<Amount> Listed(const MonthHistory& history) {
        return {history.balances.begin(), history.balances.begin() + history.listed};
    }

    std::uint32_t Account(LedgerDate created) {
        return ledger.AddAccount("Main", {.currency = kEuro, .created = created});
    }
};

TEST_F(MonthHistoryTest, AYearOldAccountListsTwelveMonthsCumulatedFromItsOpening) {
    const std::uint32_t account = Account(Date(2003, 3, 10));
    SetArchive(account, 11, 100); // the opening balance, in February 2003
    ledger.Add(testing::LedgerBuilder::Income(account, 50, Date(2004, 2, 10)));
    ledger.Add(testing::LedgerBuilder::Expense(account, 20, Date(2003, 12, 15)));
    // This month's operation and a February card payment debited on 5 March are not counted.
    ledger.Add(testing::LedgerBuilder::Expense(account, 7, Date(2004, 3, 1)));
    // Counted in February, this payment would turn row 0 from 130 into 121; the expense of 7 above
    // would turn it into 123.
    OperationRecord card = testing::LedgerBuilder::Expense(account, 9, Date(2004, 2, 20));
    card.modeKey = ledger.AddMode("Card", 5);
    ledger.Add(card);

    const MonthHistory history = Compute(account);
    EXPECT_EQ(history.listed, 12);
    // Follows the default historyMonths of 3 in Compute, not the 12 months listed.
    EXPECT_EQ(history.openable, 3);
    // Read from the right: the archived 100 stands until November, the expense of 20 leaves 80 for
    // December and January, and the income of 50 makes 130 in February.
    EXPECT_THAT(Listed(history),
                ElementsAre(130, 80, 80, 100, 100, 100, 100, 100, 100, 100, 100, 100));
}

TEST_F(MonthHistoryTest, JanuaryAndFebruaryNameTheRightMonths) {
    const std::uint32_t account = Account(Date(2003, 6, 1));
    ledger.Add(testing::LedgerBuilder::Income(account, 40, Date(2004, 1, 31)));
    ledger.Add(testing::LedgerBuilder::Income(account, 2, Date(2003, 12, 31)));

    SetNow(Date(2004, 1, 15));
    MonthHistory history = Compute(account);
    EXPECT_EQ(HistoryRowMonth(app.Now(), 0).year, 2003);
    EXPECT_EQ(HistoryRowMonth(app.Now(), 0).month, 12);
    // The rows reach back to the month before the account's creation: December 2003 down to May
    // 2003 makes 8.
    EXPECT_EQ(history.listed, 8); // June 2003 to December 2003, and January
    EXPECT_EQ(history.balances[0], 2);

    SetNow(Date(2004, 2, 10));
    history = Compute(account);
    EXPECT_EQ(HistoryRowMonth(app.Now(), 0).year, 2004);
    EXPECT_EQ(HistoryRowMonth(app.Now(), 0).month, 1);
    EXPECT_EQ(HistoryRowMonth(app.Now(), 1).month, 12);
    // One month later January is complete and becomes row 0 with 2 + 40 = 42, December moves to
    // row 1, and a ninth row is listed.
    EXPECT_THAT(Listed(history), ElementsAre(42, 2, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(MonthHistoryTest, AnAccountOfThisMonthListsTheMonthBeforeWithItsOpening) {
    const std::uint32_t account = Account(Date(2004, 3, 2));
    SetArchive(account, 0, 250);
    const MonthHistory history = Compute(account, kEuro, 12);
    EXPECT_EQ(history.listed, 1);
    // Asking for 12 history months opens no more than the single month listed.
    EXPECT_EQ(history.openable, 1);
    EXPECT_EQ(history.balances[0], 250);
}

TEST_F(MonthHistoryTest, OperationsOlderThanTheListedMonthsCountInTheOldest) {
    // Never exported: a 2002 operation is still detailed two years on.
    const std::uint32_t account = Account(Date(2002, 1, 10));
    SetArchive(account, kOlderArchiveSlot, 1000);
    ledger.Add(testing::LedgerBuilder::Expense(account, 300, Date(2002, 6, 1)));
    ledger.Add(testing::LedgerBuilder::Expense(account, 1, Date(2003, 4, 30)));
    const MonthHistory history = Compute(account);
    EXPECT_EQ(history.listed, 12);
    // Row 11, March 2003, absorbs what came before it: 1000 - 300 = 700. The expense of 30 April
    // 2003 lowers the balance from row 10 on.
    EXPECT_EQ(history.balances[11], 700);
    EXPECT_EQ(history.balances[10], 699);
    EXPECT_EQ(history.balances[0], 699);
}

TEST_F(MonthHistoryTest, EveryMonthIsComputedInTheChosenCurrency) {
    const std::uint32_t account = Account(Date(2003, 3, 10));
    SetArchive(account, 11, 100);
    ledger.Add(testing::LedgerBuilder::Income(account, 50, Date(2004, 2, 10)));
    // At 6.55957 francs to the euro this is 10 euros, so the euro balance drops from 100 to 90 in
    // May 2003, row 9.
    OperationRecord francs = testing::LedgerBuilder::Expense(account, 65.5957f, Date(2003, 5, 2));
    francs.currencyIndex = kFranc;
    ledger.Add(francs);
    const MonthHistory euros = Compute(account, kEuro);
    const MonthHistory inFrancs = Compute(account, kFranc);
    ASSERT_EQ(inFrancs.listed, 12);
    EXPECT_NEAR(euros.balances[11], 100, 1e-4);
    EXPECT_NEAR(euros.balances[9], 90, 1e-4);
    for (int row = 0; row < 12; ++row)
        EXPECT_NEAR(inFrancs.balances[row], euros.balances[row] * 6.55957, 1e-2) << row;
    // The same records give the same figures each time: nothing drifts between currencies.
    EXPECT_EQ(Compute(account, kEuro).balances, euros.balances);
}

TEST_F(MonthHistoryTest, AnUnknownAccountListsNothing) {
    EXPECT_EQ(Compute(12345).listed, 0);
}

} // namespace
} // namespace tb
