// The month-to-date totals over a real ledger: the month's bounds, deferred debits, reconciled
// only, transfers, currencies, the grand total and the share texts.
#include "BalanceLedger.h"

#include "ledger/Totals.h"

namespace tb {
namespace {

using testing::Date;
using testing::kEuro;
using testing::kFranc;

// Checks ComputeTotals over a real ledger, with the clock set to 15 March 2004 at 10:00. Tests add
// operations through the ledger builder, and Compute then reads the app's tables afresh, giving
// one entry per account in table order and the entry for all accounts last. What came before this
// month goes into the remained; income and spent cover the month up to the end of today. Thus is
// the remained plus income, and Balance takes the spent off that. The share tests at the end work
// on plain numbers and need no ledger.
class Totals : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        // The base must be set up first, as the clock and the ledger builder used next belong to
        // it.
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 15, 10));
        main = ledger.AddAccount("Main");
    }

    std::vector<TotalsEntry> Compute(bool reconciledOnly = false, std::uint32_t currency = kEuro) {
        return ComputeTotals(app.tables(), app.Terms(), app.Now(), currency, reconciledOnly,
                             "All accounts");
    }

    std::uint32_t main = 0;
};

TEST_F(Totals, CountsTheMonthUpToTheEndOfToday) {
    // The archived 1000 counts as money from before the month. The operations are powers of two,
    // so a wrongly counted one shows in the sum: with tomorrow's 4 the spent would be 7 instead of
    // 3.
    SetArchive(main, 0, 1000);
    ledger.Add(ledger.Expense(main, 1, Date(2004, 3, 15)));
    ledger.Add(ledger.Expense(main, 2, Date(2004, 3, 15, 23, 59, 59)));
    ledger.Add(ledger.Expense(main, 4, Date(2004, 3, 16)));
    ledger.Add(ledger.Expense(main, 8, Date(2004, 2, 29, 23, 59, 59)));
    ledger.Add(ledger.Income(main, 16, Date(2004, 3, 1)));

    const std::vector<TotalsEntry> entries = Compute();
    // One account and the entry for all accounts.
    ASSERT_EQ(entries.size(), 2u);
    const TotalsEntry& entry = entries[0];
    EXPECT_EQ(entry.accountKey, main);
    EXPECT_EQ(entry.name, "Main");
    EXPECT_EQ(entry.remained, 1000 - 8);
    EXPECT_EQ(entry.income, 16);
    EXPECT_EQ(entry.spent, 1 + 2);
    EXPECT_EQ(entry.Thus(), 1000 - 8 + 16);
    EXPECT_EQ(entry.Balance(), 1000 - 8 + 16 - 3);
    // The remained is the balance of the previous month's last second.
    EXPECT_EQ(entry.remained, app.Balance(main, Date(2004, 2, 29, 23, 59, 59)));
}

TEST_F(Totals, DeferredDebitCountsWhenItIsDebited) {
    const std::uint32_t card = ledger.AddMode("Card", 5);
    // Paid in February but debited in March: the 30 belongs to this month's spent, and the
    // remained stays 0.
    OperationRecord paid = ledger.Expense(main, 30, Date(2004, 2, 20));
    paid.modeKey = card;
    ledger.Add(paid);
    // Taken by value, because the vector is a temporary and a reference into it would dangle.
    const TotalsEntry entry = Compute()[0];
    EXPECT_EQ(entry.remained, 0);
    EXPECT_EQ(entry.spent, 30);
}

TEST_F(Totals, ReconciledOnlyLeavesTheRemainedAlone) {
    // Not reconciled and from February. It lowers the remained to -100 in both results, since the
    // filter acts only on this month's income and spent.
    OperationRecord old = ledger.Expense(main, 100, Date(2004, 2, 10));
    ledger.Add(old);
    OperationRecord reconciled = ledger.Expense(main, 7, Date(2004, 3, 2));
    reconciled.flags |= kOpReconciled;
    ledger.Add(reconciled);
    ledger.Add(ledger.Expense(main, 50, Date(2004, 3, 3)));
    ledger.Add(ledger.Income(main, 20, Date(2004, 3, 4)));

    const TotalsEntry all = Compute(false)[0];
    const TotalsEntry only = Compute(true)[0];
    EXPECT_EQ(all.remained, -100);
    EXPECT_EQ(only.remained, -100);
    EXPECT_EQ(all.spent, 57);
    EXPECT_EQ(only.spent, 7);
    EXPECT_EQ(all.income, 20);
    EXPECT_EQ(only.income, 0);
}

TEST_F(Totals, AllAccountsCountTransfersOnBothSidesAndConvertCurrencies) {
    const std::uint32_t francs = ledger.AddAccount("Francs", {.currency = kFranc});
    SetArchive(francs, 0, 65.5957f);
    // One transfer counts twice: as 40 spent on Main and as 40 income on Francs. It is in euros,
    // so the euro view shows it unconverted even on the franc account.
    ledger.AddTransfer(ledger.Expense(main, 40, Date(2004, 3, 10)), francs);
    OperationRecord franc = ledger.Expense(francs, 10, Date(2004, 3, 11));
    franc.currencyIndex = kFranc;
    ledger.Add(franc);

    // Accounts come in table order, sorted by name: Francs, Main.
    const std::vector<TotalsEntry> entries = Compute();
    ASSERT_EQ(entries.size(), 3u);
    const Amount toEuro = app.ConversionFactor(kFranc, kEuro);
    const TotalsEntry& inFrancs = entries[0];
    EXPECT_EQ(inFrancs.name, "Francs");
    EXPECT_EQ(inFrancs.income, 40);
    // Exact comparison works because the expected value is built with the same factor and the same
    // arithmetic.
    EXPECT_EQ(inFrancs.spent, 10.0f * toEuro);
    EXPECT_EQ(inFrancs.remained, 65.5957f * toEuro);
    EXPECT_EQ(entries[1].spent, 40);
    const TotalsEntry& all = entries[2];
    EXPECT_TRUE(all.IsAllAccounts());
    EXPECT_EQ(all.name, "All accounts");
    EXPECT_EQ(all.spent, 40 + 10.0f * toEuro);
    EXPECT_EQ(all.income, 40);
    EXPECT_EQ(all.remained, 65.5957f * toEuro + 0);

    // Shown in francs, a franc account's own figures need no conversion.
    const std::vector<TotalsEntry> shownInFrancs = Compute(false, kFranc);
    EXPECT_EQ(shownInFrancs[0].spent, 10);
    EXPECT_EQ(shownInFrancs[1].spent, 40 * app.ConversionFactor(kEuro, kFranc));
}

TEST_F(Totals, GrandTotalAddsTheIncludedAccountsOnly) {
    const std::uint32_t savings =
        ledger.AddAccount("Savings", {.optionFlags = kAccountInGrandTotal});
    // Main and Savings carry the flag, Other does not: 5 + 50 gives 55, and its 500 stays out.
    ledger.ChangeAccount(main, [](AccountRecord& a) { a.optionFlags |= kAccountInGrandTotal; });
    const std::uint32_t other = ledger.AddAccount("Other");
    ledger.Add(ledger.Income(main, 5, Date(2004, 3, 1)));
    ledger.Add(ledger.Income(savings, 50, Date(2004, 3, 1)));
    ledger.Add(ledger.Income(other, 500, Date(2004, 3, 1)));
    EXPECT_EQ(GrandTotal(Compute()), 55);
}

TEST(SpentShare, TextsAndLimits) {
    // The limit applies after rounding: 999.4 of 100 gives "999%", while 9995 of 1000 is 999.5,
    // rounds to 1000 and becomes "...%". A zero or negative base has no share, hence "N/A".
    const struct {
        Amount spent;
        Amount thus;
        const char* text;
    } cases[] = {
        {150, 100, "150%"}, {1200, 100, "...%"},     {999.4f, 100, "999%"}, {9995, 1000, "...%"},
        {0, 100, "0%"},     {1, 3, "33%"},           {1, 200, "1%"},        {50, 0, "N/A"},
        {50, -10, "N/A"},   {1e30f, 1e-30f, "...%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpentShareText(c.spent, c.thus), c.text) << c.spent << " / " << c.thus;
}

TEST(SharePercent, RoundsHalfUpAndHoldsFarValues) {
    EXPECT_EQ(SharePercent(1, 3), 33);
    EXPECT_EQ(SharePercent(1, 200), 1); // 0.5 rounds up
    EXPECT_EQ(SharePercent(2, 3), 67);
    EXPECT_EQ(SharePercent(5, 0), std::nullopt);
    // The quotient overflows even a double, so the result is held at the int limits instead of
    // being converted, which would be undefined.
    EXPECT_EQ(SharePercent(1e300, 1e-300), std::numeric_limits<int>::max());
    EXPECT_EQ(SharePercent(-1e300, 1e-300), std::numeric_limits<int>::min());
}

} // namespace
} // namespace tb
