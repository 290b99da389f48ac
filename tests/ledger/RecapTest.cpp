// The recap over a real ledger: rows by type and by mode, repetitions counted in the period, the
// drill-down adding up to its row, shares and the balance figure.
#include "BalanceLedger.h"

#include <numeric>

#include "ledger/LedgerNames.h"
#include "ledger/Recap.h"

namespace tb {
namespace {

using testing::Date;
using testing::kEuro;

// Stores operations in a real ledger, describes a period and its filters in a RecapQuery, and
// checks the rows, total and balance that ComputeRecap derives from them. Without a type filter a
// row gathers the money of one type or one mode; with one, the recap drills down to a row per
// occurrence, and those rows must add up to the row they came from. Repeating operations are
// stored once and their further occurrences are worked out for the period. The clock stands at 15
// March 2004, so most of the year queried lies in the future.
class RecapTest : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 15, 10));
        main = ledger.AddAccount("Main");
        books = ledger.KeyOf(kExpenseTypeTable, "Books");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
        grocery = ledger.KeyOf(kExpenseTypeTable, "Grocery");
        // One key of 0 makes the whole product 0, so a single check covers the three types.
        ASSERT_NE(books * car * grocery, 0u);
    }

    // Works on its own copy and returns it, so calls can be nested around the ledger's record
    // makers.
    OperationRecord Typed(OperationRecord op, std::uint32_t type) {
        op.typeKey = type;
        return op;
    }

    Recap Compute(RecapQuery query) {
        // The last argument is the text shown for the row of transfers when grouping by mode.
        return ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(),
                            "Transfer");
    }

    // Expenses of all accounts by type over the year 2004.
    RecapQuery Year() const {
        RecapQuery query;
        query.start = Date(2004, 1, 1);
        query.end = Date(2004, 12, 31);
        return query;
    }

    static Amount RowSum(const Recap& recap) {
        // The type of the starting value is the type the sum is kept in; a plain 0 would add up in
        // int and drop the fractions.
        return std::accumulate(recap.rows.begin(), recap.rows.end(), Amount{0},
                               [](Amount sum, const RecapRow& row) { return sum + row.sum; });
    }

    std::uint32_t main = 0;
    std::uint32_t books = 0;
    std::uint32_t car = 0;
    std::uint32_t grocery = 0;
};

TEST_F(RecapTest, RowsByTypeInTableOrderWithTheirShares) {
    // Added in the order Grocery, Books, Car, so the expected Books, Car, Grocery cannot come from
    // the order of entry.
    ledger.Add(Typed(ledger.Expense(main, 10, Date(2004, 3, 1)), grocery));
    ledger.Add(Typed(ledger.Expense(main, 10, Date(2004, 3, 2)), books));
    ledger.Add(Typed(ledger.Expense(main, 10, Date(2004, 3, 3)), car));
    // Zero money leaves its type out; an income is no expense.
    ledger.Add(
        Typed(ledger.Expense(main, 0, Date(2004, 3, 4)), ledger.KeyOf(kExpenseTypeTable, "Gift")));
    ledger.Add(Typed(ledger.Income(main, 99, Date(2004, 3, 4)), 1));

    const Recap recap = Compute(Year());
    ASSERT_EQ(recap.rows.size(), 3u);
    EXPECT_EQ(recap.rows[0].key, books);
    EXPECT_EQ(recap.rows[0].text, "Books");
    EXPECT_EQ(recap.rows[1].key, car);
    EXPECT_EQ(recap.rows[2].key, grocery);
    EXPECT_EQ(recap.total, 30);
    for (const RecapRow& row : recap.rows) {
        EXPECT_EQ(row.sum, 10);
        // 10 of 30 is 33.3 percent, shown as 33; the three shares add up to 99, and nothing is
        // adjusted to reach 100.
        EXPECT_EQ(row.share, 33);
        EXPECT_EQ(RecapShareText(row.share), " 33%");
    }
    // The balance takes in the income of 99 although the rows and the total cover expenses only.
    EXPECT_EQ(recap.balance, -30 + 99);
}

TEST_F(RecapTest, PeriodRunsFromTheStartDayToTheEndDaysLastSecond) {
    // Each amount is a different power of two, so the total tells exactly which operations were
    // counted: 6 can only be 2 + 4.
    ledger.Add(Typed(ledger.Expense(main, 1, Date(2004, 2, 29)), books));
    ledger.Add(Typed(ledger.Expense(main, 2, Date(2004, 3, 1)), books));
    ledger.Add(Typed(ledger.Expense(main, 4, Date(2004, 3, 31)), books));
    ledger.Add(Typed(ledger.Expense(main, 8, Date(2004, 4, 1)), books));
    RecapQuery march;
    // The hours, 12 at the start and 8 at the end, must not narrow the period: both days count in
    // full.
    march.start = Date(2004, 3, 1, 12);
    march.end = Date(2004, 3, 31, 8);
    EXPECT_EQ(Compute(march).total, 2 + 4);
}

TEST_F(RecapTest, RepetitionsCountEveryOccurrenceInThePeriodAndTheDrillDownAddsUp) {
    const std::uint32_t rent = ledger.Add(
        Typed(ledger.Repeating(ledger.Expense(main, 10, Date(2004, 2, 1)), kRepeatIndefinitely, 0),
              books));
    // A limited series: this occurrence and two more.
    const std::uint32_t loan = ledger.Add(Typed(
        ledger.Repeating(ledger.Expense(main, 100, Date(2004, 3, 10)), kPeriodMonth, 2), car));
    // The last occurrence of a series, with no repetition left.
    const std::uint32_t last = ledger.Add(Typed(
        ledger.Repeating(ledger.Expense(main, 1000, Date(2004, 6, 5)), kPeriodMonth, 0), car));

    const Recap byType = Compute(Year());
    ASSERT_EQ(byType.rows.size(), 2u);
    EXPECT_EQ(byType.rows[0].sum, 11 * 10); // February to December, future months included
    // The loan falls on 10 March, 10 April and 10 May, 3 times 100, and the single payment of 5
    // June adds 1000.
    EXPECT_EQ(byType.rows[1].sum, 3 * 100 + 1000);

    for (const RecapRow& row : byType.rows) {
        RecapQuery drill = Year();
        // Drilling down is the same query narrowed to the row's type, so any difference in the
        // sums would come from how occurrences are counted.
        drill.typeFilter = row.key;
        const Recap down = Compute(drill);
        EXPECT_EQ(RowSum(down), row.sum) << row.text;
        EXPECT_EQ(down.total, row.sum) << row.text;
        EXPECT_FALSE(down.balance.has_value());
    }

    RecapQuery drillCar = Year();
    drillCar.typeFilter = car;
    const Recap down = Compute(drillCar);
    ASSERT_EQ(down.rows.size(), 4u);
    // Only a stored occurrence opens its record.
    EXPECT_EQ(down.rows[0].key, loan);
    // The text is the date followed by a space and the memo; with no memo the space stays at the
    // end.
    EXPECT_EQ(down.rows[0].text, "10/3/04 ");
    EXPECT_EQ(down.rows[1].key, 0u);
    EXPECT_EQ(down.rows[1].text, "10/4/04 ");
    EXPECT_EQ(down.rows[2].key, 0u);
    EXPECT_EQ(down.rows[3].key, last);
    EXPECT_EQ(down.rows[3].sum, 1000);

    RecapQuery drillBooks = Year();
    // The series starts from a record of 1 February, before this period, and must still yield its
    // nine occurrences from April to December.
    drillBooks.start = Date(2004, 4, 1);
    drillBooks.typeFilter = books;
    const Recap later = Compute(drillBooks);
    ASSERT_EQ(later.rows.size(), 9u);
    for (const RecapRow& row : later.rows)
        EXPECT_EQ(row.key, 0u) << "the stored occurrence of " << rent << " lies before April";
}

TEST_F(RecapTest, TransferIsItsOwnRowByModeAndUnderItsTypeByType) {
    const std::uint32_t savings = ledger.AddAccount("Savings");
    const std::uint32_t cash = ledger.KeyOf(kModeTable, "Cash");
    ledger.AddTransfer(Typed(ledger.Expense(main, 40, Date(2004, 3, 2)), grocery), savings);
    OperationRecord paid = Typed(ledger.Expense(main, 60, Date(2004, 3, 3)), grocery);
    paid.modeKey = cash;
    ledger.Add(paid);

    RecapQuery query = Year();
    query.byMode = true;
    const Recap byMode = Compute(query);
    ASSERT_EQ(byMode.rows.size(), 2u);
    EXPECT_EQ(byMode.rows[0].key, cash);
    EXPECT_EQ(byMode.rows[0].sum, 60);
    // The transfer has no mode record behind it, hence key 0 and the text handed in by Compute.
    // Its share is 40 of 60 + 40.
    EXPECT_EQ(byMode.rows[1].key, 0u);
    EXPECT_EQ(byMode.rows[1].text, "Transfer");
    EXPECT_EQ(byMode.rows[1].sum, 40);
    EXPECT_EQ(byMode.rows[1].share, 40);

    const Recap byType = Compute(Year());
    ASSERT_EQ(byType.rows.size(), 1u);
    EXPECT_EQ(byType.rows[0].sum, 100);
    // The income half raises the other account's balance.
    query.byMode = false;
    query.income = true;
    query.accountKey = savings;
    EXPECT_EQ(Compute(query).balance, 40);
}

TEST_F(RecapTest, AccountReconciledAndCurrencyFilters) {
    const std::uint32_t other = ledger.AddAccount("Other");
    OperationRecord reconciled = Typed(ledger.Expense(main, 8, Date(2004, 3, 2)), books);
    reconciled.flags |= kOpReconciled;
    ledger.Add(reconciled);
    ledger.Add(Typed(ledger.Expense(main, 2, Date(2004, 3, 2)), books));
    ledger.Add(Typed(ledger.Expense(other, 5, Date(2004, 3, 2)), books));

    RecapQuery query = Year();
    query.accountKey = main;
    EXPECT_EQ(Compute(query).total, 10);
    EXPECT_EQ(Compute(query).balance, -10);
    query.reconciledOnly = true;
    EXPECT_EQ(Compute(query).total, 8);
    query.accountKey = 0;
    query.reconciledOnly = false;
    query.displayCurrency = testing::kFranc;
    const Recap francs = Compute(query);
    const Amount factor = app.ConversionFactor(kEuro, testing::kFranc);
    // Written as a sum of converted amounts because the comparison is exact: 15 * factor could
    // differ in the last digits.
    EXPECT_EQ(francs.total, 8 * factor + 2 * factor + 5 * factor);
}

TEST_F(RecapTest, ZeroTotalDrillDownKeepsItsRowsWithoutShares) {
    ledger.Add(Typed(ledger.Expense(main, 0, Date(2004, 3, 2)), books));
    RecapQuery query = Year();
    query.typeFilter = books;
    const Recap down = Compute(query);
    ASSERT_EQ(down.rows.size(), 1u);
    // By type, a type with no money is left out, but a drill-down keeps the operation. A share of
    // a zero total has no value, so it is empty rather than 0.
    EXPECT_EQ(down.rows[0].share, std::nullopt);
    EXPECT_EQ(RecapShareText(down.rows[0].share), "N/A");
}

// The limit counts characters, not bytes: two characters of the accented word take three bytes,
// and one euro sign takes three. A multi-byte character is kept whole or dropped whole.
TEST(RecapText, CutsAtCharacterBoundaries) {
    const struct {
        const char* text;
        std::size_t limit;
        const char* cut;
    } cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"d\xC3\xA9j\xC3\xA0", 2, "d\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutText(c.text, c.limit), c.cut) << c.text;
    const std::string memo(70, 'x');
    // The text is plain ASCII, so its size in bytes equals its number of characters; 7 + 70
    // characters are enough to reach the limit.
    EXPECT_EQ(CutText("1/3/04 " + memo, kRecapTextLimit).size(), kRecapTextLimit);
}

} // namespace
} // namespace tb
