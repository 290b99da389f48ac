// The chart's figures: slots of the largest rows, budgets over periods, evolution points and what
// each point holds, on a real ledger.
#include "BalanceLedger.h"

#include "ledger/ChartFigures.h"
#include "ledger/LedgerNames.h"
#include "ledger/Totals.h"

#include <array>

namespace tb {
namespace {

using testing::Date;

// Factors of 1 let every month count the full amount. A test then changes single months by index,
// counted from January at 0, so monthFactor[2] is March.
TypeRecord Budgeted(Amount budget, std::uint32_t periodDays) {
    TypeRecord type{};
    type.budget = budget;
    type.budgetPeriodDays = periodDays;
    for (Amount& factor : type.monthFactor)
        factor = 1;
    return type;
}

// Covers the three shapes of the result: a lone row, more rows than there are places, and exactly
// six rows, where no other slot appears.
TEST(ChartSlotsTest, LargestRowsFirstAndTheRestInOneOtherSlot) {
    const std::vector<RecapRow> one{{5, "Books", 12, 100}};
    const std::vector<ChartSlot> single = ChartSlots(one, "Other...");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].key, 5u);
    EXPECT_EQ(single[0].sum, 12);

    // Eight rows: the six largest, then the two smallest together.
    std::vector<RecapRow> eight;
    // The sums rise with the key, 10 for key 1 up to 80 for key 8, so the expected order is the
    // reverse of the input. Key 3 with 30 is the last to get its own slot, and keys 1 and 2 share
    // the other slot with 10 + 20.
    for (std::uint32_t k = 1; k <= 8; ++k)
        eight.push_back({k, "T" + std::to_string(k), static_cast<Amount>(k * 10), 0});
    const std::vector<ChartSlot> slots = ChartSlots(eight, "Other...");
    ASSERT_EQ(slots.size(), kChartSlotCount);
    EXPECT_EQ(slots[0].key, 8u);
    EXPECT_EQ(slots[5].key, 3u);
    // Key 0 marks the other slot, which stands for no single type.
    EXPECT_EQ(slots[6].key, 0u);
    EXPECT_EQ(slots[6].name, "Other...");
    EXPECT_EQ(slots[6].sum, 10 + 20);

    // Six rows need no other slot; equal sums keep the rows' order.
    const std::vector<RecapRow> six(eight.begin(), eight.begin() + 6);
    std::vector<RecapRow> tied = six;
    // Key 6 also has 60, so three rows tie for the largest sum. Keys 1 and 2 must come before it
    // because they come first in the input.
    tied[0].sum = tied[1].sum = 60;
    const std::vector<ChartSlot> tiedSlots = ChartSlots(tied, "Other...");
    ASSERT_EQ(tiedSlots.size(), 6u);
    EXPECT_EQ(tiedSlots[0].key, 1u);
    EXPECT_EQ(tiedSlots[1].key, 2u);
}

// ConvertSlots changes the sums in place and returns their new total. Shares must be taken against
// that total: 30 becomes about 196.8 of 655.96, still 30 percent, while the old total of 100 would
// give 197.
TEST(ChartSlotsTest, ACurrencyChangeKeepsTheShares) {
    std::vector<ChartSlot> slots{{1, "A", 30}, {2, "B", 10}, {0, "Other...", 60}};
    const Amount total = ConvertSlots(slots, 6.55957f);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(SharePercent(slots[i].sum, total), (std::array{30, 10, 60}[i]));
    EXPECT_FLOAT_EQ(total, 100 * 6.55957f);
}

// A month touched by the period counts whole: 10 February to 5 March gives 100 + 50 = 150. Weeks
// and days are counted from the difference of the dates: 1 to 21 March is 20 days, so two whole
// weeks and 2 * 70 = 140, and the remaining 6 days add nothing.
TEST(PeriodBudgetTest, BudgetOverThePeriodByKind) {
    TypeRecord marchHalf = Budgeted(100, kBudgetMonth);
    marchHalf.monthFactor[2] = 0.5f;
    struct Case {
        const char* what;
        TypeRecord type;
        // Multiplies the budget, as a currency rate does: 3 a day over 10 days at factor 2 gives
        // 60.
        Amount factor;
        LedgerDate start;
        LedgerDate end;
        Amount budget;
    } cases[] = {
        {"monthly, March at half", marchHalf, 1, Date(2004, 3, 1), Date(2004, 3, 31), 50},
        {"monthly over February and March", marchHalf, 1, Date(2004, 2, 10), Date(2004, 3, 5), 150},
        {"monthly over fifteen months counts each year", Budgeted(100, kBudgetMonth), 1,
         Date(2004, 1, 1), Date(2005, 3, 31), 1500},
        {"monthly across the new year", Budgeted(100, kBudgetMonth), 1, Date(2004, 11, 1),
         Date(2005, 2, 28), 400},
        {"weekly over 20 days: two weeks", Budgeted(70, kBudgetWeek), 1, Date(2004, 3, 1),
         Date(2004, 3, 21), 140},
        {"weekly over 5 days: no whole week", Budgeted(70, kBudgetWeek), 1, Date(2004, 3, 1),
         Date(2004, 3, 6), 0},
        {"daily in another currency", Budgeted(3, kBudgetDay), 2, Date(2004, 3, 1),
         Date(2004, 3, 11), 60},
        {"no period, no budget", Budgeted(100, kBudgetNone), 1, Date(2004, 3, 1), Date(2004, 3, 31),
         0},
        {"no amount, no budget", Budgeted(0, kBudgetMonth), 1, Date(2004, 3, 1), Date(2004, 3, 31),
         0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PeriodBudget(c.type, c.factor, c.start, c.end), c.budget) << c.what;
}

// The start and the end are points themselves, with the beginnings of the budget periods between
// them. A start that is already the first of a month, as 1 December here, appears once and not
// twice.
TEST(EvolutionDatesTest, PointsByBudgetPeriod) {
    struct Case {
        const char* what;
        std::uint32_t period;
        LedgerDate start;
        LedgerDate end;
        std::vector<LedgerDate> dates;
    } cases[] = {
        {"no budget: start, each first of month, end",
         kBudgetNone,
         Date(2004, 1, 15),
         Date(2004, 3, 10),
         {Date(2004, 1, 15), Date(2004, 2, 1), Date(2004, 3, 1), Date(2004, 3, 10)}},
        {"monthly, across the new year",
         kBudgetMonth,
         Date(2004, 12, 1),
         Date(2005, 1, 20),
         {Date(2004, 12, 1), Date(2005, 1, 1), Date(2005, 1, 20)}},
        {"within one month",
         kBudgetYear,
         Date(2004, 3, 2),
         Date(2004, 3, 9),
         {Date(2004, 3, 2), Date(2004, 3, 9)}},
        // 3 March 2004 is a Wednesday: the weeks begin on Mondays 8 and 15 March.
        {"weekly",
         kBudgetWeek,
         Date(2004, 3, 3),
         Date(2004, 3, 20),
         {Date(2004, 3, 3), Date(2004, 3, 8), Date(2004, 3, 15), Date(2004, 3, 20)}},
        {"daily",
         kBudgetDay,
         Date(2004, 2, 28),
         Date(2004, 3, 1),
         {Date(2004, 2, 28), Date(2004, 2, 29), Date(2004, 3, 1)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvolutionDates(c.start, c.end, c.period), c.dates) << c.what;

    // The block start is the first day counted in point 0, which reaches back before the chart's
    // start. Months and quarters go back to their first day and weeks to their Monday. With daily
    // points it is the day before, so point 0 still has a day to hold.
    EXPECT_EQ(EvolutionBlockStart(Date(2004, 1, 15), kBudgetNone), Date(2004, 1, 1));
    EXPECT_EQ(EvolutionBlockStart(Date(2004, 8, 15), kBudgetThreeMonths), Date(2004, 7, 1));
    EXPECT_EQ(EvolutionBlockStart(Date(2004, 3, 3), kBudgetWeek), Date(2004, 3, 1));
    EXPECT_EQ(EvolutionBlockStart(Date(2004, 3, 3), kBudgetDay), Date(2004, 3, 2));
}

// Builds curves from operations stored in a real ledger, with two expense types to tell apart. The
// clock stands at 15 March, after the end of the period that Build asks for.
class EvolutionTest : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 15, 10));
        main = ledger.AddAccount("Main");
        books = ledger.KeyOf(kExpenseTypeTable, "Books");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
        // The product is zero if either key is zero, so one check covers both. A zero key would be
        // taken for the other slot.
        ASSERT_NE(books * car, 0u);
    }

    // The type is set on the record before it is added, since the helper that makes the expense is
    // given none.
    void Spend(std::uint32_t type, Amount amount, LedgerDate date) {
        OperationRecord op = ledger.Expense(main, amount, date);
        op.typeKey = type;
        ledger.Add(op);
    }

    // The period is fixed, so each curve has four points: 15 January, 1 February, 1 March and 10
    // March. The series come back in the order of the slots.
    std::vector<EvolutionSeries> Build(const std::vector<ChartSlot>& slots) {
        RecapQuery query;
        query.start = Date(2004, 1, 15);
        query.end = Date(2004, 3, 10);
        return BuildEvolution(app.tables(), app.Terms(), query, slots);
    }

    std::uint32_t main = 0;
    std::uint32_t books = 0;
    std::uint32_t car = 0;
};

// The Books amounts are powers of two, so a wrong sum shows which entry was lost or put in the
// wrong point.
TEST_F(EvolutionTest, EachPointHoldsTheDaysSinceThePreviousOne) {
    Spend(books, 1, Date(2003, 12, 31)); // before the month of the start: nowhere
    Spend(books, 2, Date(2004, 1, 1));   // point 0 holds 1 to 14 January
    Spend(books, 4, Date(2004, 1, 14));
    Spend(books, 8, Date(2004, 1, 15));  // point 1: 15 to 31 January
    Spend(books, 16, Date(2004, 2, 29)); // point 2: February
    Spend(books, 32, Date(2004, 3, 1));  // point 3: 1 to 10 March
    Spend(books, 64, Date(2004, 3, 10));
    Spend(books, 128, Date(2004, 3, 11)); // after the end: nowhere
    Spend(car, 1000, Date(2004, 2, 2));   // another type, another series
    // It carries the Books key and falls in February, so if it were counted point 2 would show 516
    // instead of 16.
    OperationRecord income = ledger.Income(main, 500, Date(2004, 2, 2));
    income.typeKey = books; // an income is no expense
    ledger.Add(income);

    const std::vector<EvolutionSeries> series =
        Build({{books, "Books", 126}, {car, "Car", 1000}, {0, "Other...", 5}});
    ASSERT_EQ(series.size(), 3u);
    ASSERT_EQ(series[0].size(), 4u);
    // 2 + 4, 8, 16 and 32 + 64. An entry dated on a point's own day belongs to the next point, as
    // 15 January does, except at the last point, which includes its end day.
    const Amount values[] = {6, 8, 16, 96};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(series[0][k].value, values[k]) << k;
        EXPECT_EQ(series[0][k].budget, 0) << "Books has no budget";
    }
    // Point 1 holds 15 to 31 January but is dated the day after, so the car expense of 2 February
    // is found in point 2, dated 1 March.
    EXPECT_EQ(series[0][1].date, Date(2004, 2, 1));
    EXPECT_EQ(series[1][2].value, 1000);
    EXPECT_TRUE(series[2].empty()) << "the other slot has no curve";
}

TEST_F(EvolutionTest, BudgetedPointsCarryTheirMonthsBudgetAndRepetitionsCountInTheirPoints) {
    TypeRecord type{};
    // The record is read first and then rewritten whole, so the fields not set here keep their
    // stored values.
    const unsigned index = app.tables().types(false).IndexOf(books);
    ASSERT_TRUE(app.tables().types(false).Read(index, type));
    type.budget = 40;
    type.budgetPeriodDays = kBudgetMonth;
    for (Amount& factor : type.monthFactor)
        factor = 1;
    type.monthFactor[1] = 0.5f;
    ASSERT_TRUE(app.tables().types(false).Rewrite(index, type).ok());
    OperationRecord monthly = ledger.Repeating(ledger.Expense(main, 10, Date(2004, 1, 5)),
                                               kPeriodMonth | kRepeatIndefinitely, 0);
    monthly.typeKey = books;
    ledger.Add(monthly);

    const std::vector<EvolutionSeries> series = Build({{books, "Books", 30}});
    ASSERT_EQ(series.size(), 1u);
    ASSERT_EQ(series[0].size(), 4u);
    // The series falls on the 5th: 5 January is in point 0, nothing falls in 15 to 31 January, and
    // the February and March repetitions are in points 2 and 3.
    const Amount values[] = {10, 0, 10, 10};
    // The budget is that of the month in which the point is dated, not of the days it holds: point
    // 1, dated 1 February, gets 40 * 0.5 = 20, and point 2, dated 1 March, gets the full 40
    // although it holds February.
    const Amount budgets[] = {40, 20, 40, 40};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(series[0][k].value, values[k]) << k;
        EXPECT_EQ(series[0][k].budget, budgets[k]) << k;
    }
}

} // namespace
} // namespace tb
