// The repeat list's plain logic: the end of a series, the operations listed and the row texts.
#include "entry/RepeatListRules.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// Checks the rules of the repeat list from single dates up to whole rows. This helper makes a
// repeating expense of 1 on account key 0, and the tests change the account, amount or type where
// these matter. The end date and scroll range are tested as plain calculations, while collecting
// entries and making rows need the fixture's ledger for its tables, names and currencies. The end
// dates proved first are what the rows later show as text.
OperationRecord Series(LedgerDate date, std::uint32_t repeatRule, std::int32_t repeatsLeft) {
    return LedgerBuilder::Repeating(LedgerBuilder::Expense(0, 1, date), repeatRule, repeatsLeft);
}

// The months left are added in one step and a day missing from the target month runs on into the
// next: 31 January 2003 plus one month is "31 February", three days past the 28th, so 3 March.
// Adding in one step matters for 31 August plus 2 x 6 months: it lands on 31 August 2005, while
// stopping in February would have shifted the day.
TEST(SeriesEndDate, AdvancesByThePeriodsLeftAndLetsTheDayRunOn) {
    const LedgerDate none = 0;
    struct Case {
        const char* name;
        OperationRecord op;
        LedgerDate end; // 0: no end date
    } cases[] = {
        {"31 Jan + 1 month", Series(Date(2003, 1, 31), kPeriodMonth, 1), Date(2003, 3, 3)},
        {"31 Jan + 1 month, leap", Series(Date(2004, 1, 31), kPeriodMonth, 1), Date(2004, 3, 2)},
        {"15 Nov + 5 x 3 months", Series(Date(2003, 11, 15), kPeriodThreeMonths, 5),
         Date(2005, 2, 15)},
        {"30 Dec + 2 months", Series(Date(2004, 12, 30), kPeriodTwoMonths, 1), Date(2005, 3, 2)},
        {"31 Aug + 2 x 6 months", Series(Date(2004, 8, 31), kPeriodSixMonths, 2),
         Date(2005, 8, 31)},
        {"4 months x 3", Series(Date(2004, 5, 10), kPeriodFourMonths, 3), Date(2005, 5, 10)},
        {"29 Feb + 1 year", Series(Date(2004, 2, 29), kPeriodYear, 1), Date(2005, 3, 1)},
        {"days", Series(Date(2004, 3, 10), kPeriodDay, 3), Date(2004, 3, 13)},
        {"weeks", Series(Date(2004, 3, 5), kPeriodWeek, 4), Date(2004, 4, 2)},
        {"none left", Series(Date(2004, 3, 5), kPeriodMonth, 0), Date(2004, 3, 5)},
        {"negative count", Series(Date(2004, 3, 5), kPeriodWeek, -2), Date(2004, 3, 5)},
        {"no next date", Series(Date(2004, 3, 5), kPeriodNoNextDate, 2), none},
        {"past the date range", Series(Date(2004, 3, 5), kPeriodSixMonths, 1000), none},
        {"days past the range", Series(Date(2004, 3, 5), kPeriodWeek, 0x7fffffff), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LedgerDate> end = SeriesEndDate(c.op);
        if (c.end == none) {
            EXPECT_FALSE(end.has_value());
        } else {
            // Comparing the optional itself makes a missing date fail the case without being
            // dereferenced.
            EXPECT_EQ(end, c.end);
        }
    }
}

// The maximum is the number of entries less one, not entries less visible rows: 7 entries in 5
// rows give 6, not 2. Entries that just fit give 0.
TEST(RepeatScrollMaximum, RangesOverEveryEntryOnlyWhenTheRowsAreFull) {
    EXPECT_EQ(RepeatScrollMaximum(0, 5), 0);
    EXPECT_EQ(RepeatScrollMaximum(5, 5), 0);
    EXPECT_EQ(RepeatScrollMaximum(6, 5), 5);
    EXPECT_EQ(RepeatScrollMaximum(7, 5), 6);
}

class RepeatListRulesTest : public LedgerScreenFixture {};

TEST_F(RepeatListRulesTest, CollectsTheRepetitiveOperationsOfTheFilterInTableOrder) {
    const std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t b = ledger.AddAccount("B");
    // Keeps account key 0 from Series, so it is found without a filter but under neither account.
    // The plain expense after it must not be listed at all.
    const std::uint32_t first = ledger.AddSeries(Series(Date(2004, 3, 1), kPeriodMonth, 2));
    ledger.Add(LedgerBuilder::Expense(a, 5, Date(2004, 3, 2)));
    OperationRecord inB = Series(Date(2004, 3, 3), kPeriodWeek, 2);
    inB.accountKey = b;
    const std::uint32_t second = ledger.AddSeries(inB);
    OperationRecord inA = Series(Date(2004, 3, 4), kPeriodDay, 1);
    inA.accountKey = a;
    const std::uint32_t third = ledger.AddSeries(inA);

    // Filter 0 stands for all accounts. The inner check ties each entry to its series: the
    // record's series key has to be the entry's own key.
    auto keys = [&](std::uint32_t filter) {
        std::vector<std::uint32_t> found;
        for (const RepeatEntry& entry : CollectRepeatEntries(app.tables(), filter)) {
            EXPECT_EQ(entry.record.seriesKey, entry.key);
            found.push_back(entry.key);
        }
        return found;
    };
    EXPECT_THAT(keys(0), ElementsAre(first, second, third));
    EXPECT_THAT(keys(a), ElementsAre(third));
    EXPECT_THAT(keys(b), ElementsAre(second));
}

TEST_F(RepeatListRulesTest, RowSignsConvertsAndEndsTheSeries) {
    const std::uint32_t account = ledger.AddAccount("A");
    OperationRecord rent = Series(Date(2004, 1, 31), kPeriodMonth, 1);
    rent.accountKey = account;
    rent.amount = 100;
    rent.currencyIndex = 8; // French francs: 6.55957 per euro
    rent.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
    StoreText(rent.memo, "Rent €");
    // The copy keeps date, memo and a count of 1. The row must still end with "Indefinitely", so
    // the flag in the rule outranks the count.
    OperationRecord salary = rent;
    salary.flags |= kOpIncome;
    salary.typeKey = ledger.KeyOf(kIncomeTypeTable, "Salary");
    salary.currencyIndex = 0;
    salary.repeatRule = kPeriodMonth | kRepeatIndefinitely;
    OperationRecord odd = salary;
    odd.repeatRule = kPeriodNoNextDate;

    const RepeatRow expense = MakeRepeatRow(app, rent, 0);
    EXPECT_EQ(expense.type, "Car");
    EXPECT_EQ(expense.memo, "Rent €");
    EXPECT_EQ(expense.amount, "-15.24"); // 100 francs in euros
    EXPECT_TRUE(expense.negative);
    EXPECT_EQ(expense.firstDate, "31/1/2004");
    // 31 January 2004 plus one month runs past 29 February to 2 March.
    EXPECT_EQ(expense.end, "2/3/2004");
    // The last argument is the currency to show. Francs shown in francs are not converted, whereas
    // 100 / 6.55957 gives the 15.24 above.
    EXPECT_EQ(MakeRepeatRow(app, rent, 8).amount, "-100.00");

    const RepeatRow income = MakeRepeatRow(app, salary, 0);
    EXPECT_EQ(income.type, "Salary");
    EXPECT_EQ(income.amount, "100.00");
    EXPECT_FALSE(income.negative);
    EXPECT_EQ(income.end, "Indefinitely");
    // A rule without a next date has no end to show, so the text is empty.
    EXPECT_EQ(MakeRepeatRow(app, odd, 0).end, "");
}

} // namespace
} // namespace tb::testing
