// Balances and period sums over a real ledger: archives, conversion, projected repetitions and
// deferred debits, in single-precision record order.
#include "BalanceLedger.h"

#include "ledger/Balances.h"

namespace tb {
namespace {

using testing::Date;
using testing::kEuro;
using testing::kFranc;

// The clock stands at 5 March 2004, 10:00. The expected values depend on it, because archive slots
// are counted back from the current month. Each test starts with one account that has no
// operations.
class Balance : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        // The base class creates the ledger, so it has to run before the account is added.
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 5, 10));
        account = ledger.AddAccount("Main");
    }

    std::uint32_t account = 0;
};

// In March 2004 slot 0 takes effect on 1 February at midnight: one second earlier the balance is
// still 0. It then stays in the balance for good.
TEST_F(Balance, InitialBalanceCountsFromThePreviousMonth) {
    SetArchive(account, 0, 100);
    EXPECT_EQ(app.Balance(account, Date(2004, 1, 31, 23, 59, 59)), 0);
    EXPECT_EQ(app.Balance(account, Date(2004, 2, 1)), 100);
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 5)), 100);
    EXPECT_EQ(app.Balance(account, Date(2010, 1, 1)), 100);
}

TEST_F(Balance, ArchiveSlotsCountFromTheirMonths) {
    // Slot k holds 2 to the power k, so a sum shows exactly which slots were counted. On 1 March
    // 2003 slots 12 and 11 count, giving 4096 + 2048; on 1 December slots 0 and 1 are still
    // missing, giving 8191 - 3.
    for (unsigned slot = 0; slot < kArchiveSlots; ++slot)
        SetArchive(account, slot, static_cast<Amount>(1u << slot));
    // Slot k counts from the first day of the month k + 1 months before March 2004.
    const std::pair<LedgerDate, Amount> cases[] = {
        {Date(2003, 1, 31), 0},          {Date(2003, 2, 1), 4096},
        {Date(2003, 3, 1), 4096 + 2048}, {Date(2003, 12, 1), 8191 - 3},
        {Date(2004, 1, 15), 8191 - 1},   {Date(2004, 2, 1), 8191},
    };
    for (const auto& [instant, expected] : cases)
        EXPECT_EQ(app.Balance(account, instant), expected) << instant;
}

TEST_F(Balance, SumsInSinglePrecisionInRecordOrderAfterTheArchive) {
    // 1e8 + 1 rounds back to 1e8 in single precision, so the order of the additions shows.
    SetArchive(account, 0, 1e8f);
    ledger.Add(ledger.Income(account, 1, Date(2004, 3, 1)));
    ledger.Add(ledger.Expense(account, 1e8f, Date(2004, 3, 2)));
    // Taking the expense before the income would leave 1 instead of 0.
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 5)), 0.0f);
}

// The amount is converted to the account's currency by a factor computed first: 10 francs take
// about 1.52 from a euro account, and 2 euros add about 13.12 to a franc account. Dividing the
// amount by the rate instead could change the last bit and fail the exact comparison.
TEST_F(Balance, ConvertsForeignAmountsWithOneMultiplication) {
    OperationRecord francs = ledger.Expense(account, 10, Date(2004, 3, 1));
    francs.currencyIndex = kFranc;
    ledger.Add(francs);
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 5)), -(10.0f * (1.0f / 6.55957f)));

    const std::uint32_t francAccount = ledger.AddAccount("Francs", {.currency = testing::kFranc});
    ledger.Add(ledger.Income(francAccount, 2, Date(2004, 3, 1)));
    EXPECT_EQ(app.Balance(francAccount, Date(2004, 3, 5)), 2.0f * (6.55957f / 1.0f));
}

// A count of 2 means two occurrences after the stored one: 5 March, 5 April and 5 May. On 4 May
// two of them have come, giving -40, and from 5 May the balance stays at -60.
TEST_F(Balance, ProjectsTheRepetitionsStillToCome) {
    const LedgerDate today = Date(2004, 3, 5);
    const std::uint32_t limited =
        ledger.AddSeries(ledger.Repeating(ledger.Expense(account, 20, today), kPeriodMonth, 2));
    EXPECT_EQ(app.Balance(account, Date(2004, 5, 4)), -40);
    EXPECT_EQ(app.Balance(account, Date(2004, 6, 5)), -60);
    EXPECT_EQ(app.Balance(account, Date(2005, 6, 5)), -60); // the stored one and two projected
    // Deletion takes a row index, so the key is looked up first. Removing the limited series lets
    // the next one start from a balance of 0.
    ASSERT_TRUE(app.DeleteOperation(app.tables().IndexOf(kOperationTable, limited)));

    // With kRepeatIndefinitely the count of 0 does not stop the series.
    ledger.AddSeries(ledger.Repeating(ledger.Expense(account, 20, today),
                                      kPeriodMonth | kRepeatIndefinitely, 0));
    EXPECT_EQ(app.Balance(account, Date(2004, 7, 5)), -100); // the stored one and four projected
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 4)), 0);
}

// The amounts 1, 2 and 4 add up to 7 when each series counts once, and an extra occurrence of one
// of them would change the sum. The first has no next date, which outweighs both its count of 3
// and the indefinite flag; the second has no repetitions left.
TEST_F(Balance, SeriesWithoutRepetitionsLeftCountOnlyTheirOwnOccurrence) {
    const LedgerDate today = Date(2004, 3, 5);
    ledger.Add(ledger.Repeating(ledger.Expense(account, 1, today),
                                kPeriodNoNextDate | kRepeatIndefinitely, 3));
    ledger.Add(ledger.Repeating(ledger.Expense(account, 2, today), kPeriodMonth, 0));
    ledger.Add(ledger.Repeating(ledger.Expense(account, 4, today), kPeriodDay,
                                -3)); // a damaged count ends the walk
    EXPECT_EQ(app.Balance(account, Date(2005, 1, 1)), -7);
}

// The mode debits on the 10th, so the expense of 20 February takes effect on 10 March.
TEST_F(Balance, CountsDeferredDebitsFromTheirEffectiveDate) {
    const std::uint32_t card = ledger.AddMode("Card", 10);
    OperationRecord op = ledger.Expense(account, 30, Date(2004, 2, 20));
    op.modeKey = card;
    ledger.Add(op);
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 5)), 0); // its date has passed, its debit not
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 10)), -30);

    // Projected repetitions of a deferred series count from their own debit days.
    OperationRecord series =
        ledger.Repeating(ledger.Expense(account, 5, Date(2004, 3, 12)), kPeriodMonth, 1);
    series.modeKey = card;
    ledger.Add(series);
    // The occurrence of 12 March is debited on 10 April and its repetition of 12 April on 10 May,
    // so the balance goes from -30 to -35 and then to -40.
    EXPECT_EQ(app.Balance(account, Date(2004, 4, 9)), -30);
    EXPECT_EQ(app.Balance(account, Date(2004, 4, 10)), -35);
    EXPECT_EQ(app.Balance(account, Date(2004, 5, 10)), -40);
}

// The transfer takes 25 from the first account and gives 25 to the other, which had spent 50, so
// both end at -25. An unknown account key gives 0 and not an error.
TEST_F(Balance, CountsOnlyTheAccountsOwnOperations) {
    const std::uint32_t other = ledger.AddAccount("Other");
    ledger.Add(ledger.Expense(other, 50, Date(2004, 3, 1)));
    ledger.AddTransfer(ledger.Expense(account, 25, Date(2004, 3, 2)), other);
    EXPECT_EQ(app.Balance(account, Date(2004, 3, 5)), -25);
    EXPECT_EQ(app.Balance(other, Date(2004, 3, 5)), -25);
    EXPECT_EQ(app.Balance(0x7777, Date(2004, 3, 5)), 0);
}

// The two calculations must agree to the last bit. Fractions such as 0.1, repeated daily, and
// amounts that need conversion make a different order of additions or conversions likely to show.
TEST_F(Balance, AccountBalancesMatchBalanceForEveryAccount) {
    const std::uint32_t francs = ledger.AddAccount("Francs", {.currency = testing::kFranc});
    SetArchive(account, 3, 12.5f);
    SetArchive(francs, 0, 700);
    OperationRecord foreign = ledger.Income(francs, 3.3f, Date(2004, 2, 2));
    foreign.currencyIndex = kEuro;
    ledger.Add(foreign);
    ledger.Add(ledger.Repeating(ledger.Expense(account, 0.1f, Date(2004, 3, 1)),
                                kPeriodDay | kRepeatIndefinitely, 0));
    ledger.AddTransfer(ledger.Expense(francs, 17.25f, Date(2004, 3, 3)), account);
    for (LedgerDate at : {Date(2004, 1, 1), Date(2004, 3, 5), Date(2004, 9, 30)}) {
        // Now and the balance date are separate arguments: archive months are counted back from
        // now, while the sum runs up to the date asked for.
        const std::vector<AccountBalance> all =
            AccountBalances(app.tables(), app.Terms(), app.Now(), at);
        ASSERT_EQ(all.size(), 2u);
        for (const AccountBalance& entry : all)
            EXPECT_EQ(entry.balance, app.Balance(entry.key, at)) << entry.name << " " << at;
    }
    const std::vector<AccountBalance> all =
        AccountBalances(app.tables(), app.Terms(), app.Now(), Date(2004, 3, 5));
    // Francs comes before Main although it was added later, so the list does not follow the order
    // of creation.
    EXPECT_EQ(all[0].name, "Francs");
    EXPECT_EQ(all[0].isoCode, "FRF");
    EXPECT_EQ(all[0].currencyIndex, kFranc);
    EXPECT_EQ(all[1].name, "Main");
    EXPECT_EQ(all[1].isoCode, "EUR");
}

// Reuses the clock and account of Balance under a suite name of its own.
class PeriodAmount : public Balance {};

// The records are passed in directly and never stored. The result carries no minus sign although
// these are expenses. The yearly one falls on 5 March 2004 and 2005 within the period, giving 80;
// its 2006 date lies past the end.
TEST_F(PeriodAmount, CountsTheOccurrencesEffectiveInThePeriod) {
    const OperationRecord yearly = ledger.Repeating(ledger.Expense(account, 40, Date(2004, 3, 5)),
                                                    kPeriodYear | kRepeatIndefinitely, 0);
    EXPECT_EQ(app.OperationPeriodAmount(yearly, kEuro, Date(2004, 4, 1), Date(2004, 4, 30)), 0);
    EXPECT_EQ(app.OperationPeriodAmount(yearly, kEuro, Date(2004, 3, 1), Date(2006, 2, 28)), 80);

    const OperationRecord monthly =
        ledger.Repeating(ledger.Expense(account, 20, Date(2004, 3, 5)), kPeriodMonth, 2);
    EXPECT_EQ(app.OperationPeriodAmount(monthly, kEuro, Date(2004, 1, 1), Date(2005, 12, 31)), 60);
    // Both ends of the period are included, so a single day is enough to catch the occurrence of 5
    // April.
    EXPECT_EQ(app.OperationPeriodAmount(monthly, kEuro, Date(2004, 4, 5), Date(2004, 4, 5)), 20);

    const OperationRecord single = ledger.Expense(account, 7, Date(2004, 3, 5));
    EXPECT_EQ(app.OperationPeriodAmount(single, kEuro, Date(2004, 3, 5), Date(2004, 3, 5)), 7);
    EXPECT_EQ(app.OperationPeriodAmount(single, kEuro, Date(2004, 3, 6), Date(2004, 4, 1)), 0);
    EXPECT_EQ(app.OperationPeriodAmount(single, kFranc, Date(2004, 3, 1), Date(2004, 3, 31)),
              7.0f * (6.55957f / 1.0f));
}

// With debit day 5, the expense of 20 March takes effect on 5 April and belongs to April's sum.
// The mode has to be in the ledger because the operation refers to it by key.
TEST_F(PeriodAmount, UsesTheEffectiveDateOfDeferredDebits) {
    OperationRecord op = ledger.Expense(account, 9, Date(2004, 3, 20));
    op.modeKey = ledger.AddMode("Card", 5);
    EXPECT_EQ(app.OperationPeriodAmount(op, kEuro, Date(2004, 3, 1), Date(2004, 3, 31)), 0);
    EXPECT_EQ(app.OperationPeriodAmount(op, kEuro, Date(2004, 4, 1), Date(2004, 4, 30)), 9);
}

TEST_F(PeriodAmount, EndsOnADamagedCount) {
    const OperationRecord op =
        ledger.Repeating(ledger.Expense(account, 3, Date(2004, 3, 5)), kPeriodDay, -1);
    // The widest possible period shows that a negative count yields the first occurrence and then
    // ends the walk, instead of running through every day.
    EXPECT_EQ(app.OperationPeriodAmount(op, kEuro, 0, kLastLedgerDate), 3);
}

} // namespace
} // namespace tb
