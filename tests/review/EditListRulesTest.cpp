// The edit list's computations on a real ledger: the month's operations and the balance before
// it, status symbols, header states, the column sort, ticks by symbol and the running sum.
#include "review/EditListRules.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "ledger/Balances.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Account A in euros, created 10 January 2004; now is 5 March 2004, 10:00.
class EditListRulesTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        a = ledger.AddAccount("A", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
        b = ledger.AddAccount("B", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
    }

    // Returns the keys in the order LoadEditList gives them, which is that in which the operations
    // were added, not that of their dates. Account 0 stands for all accounts.
    std::vector<std::uint32_t> Keys(std::uint32_t account, LedgerDate viewed, bool bounded) {
        std::vector<std::uint32_t> keys;
        for (const EditListEntry& entry :
             LoadEditList(app.tables(), app.Terms(), app.Now(), account, viewed, bounded).entries)
            keys.push_back(entry.key);
        return keys;
    }

    std::uint32_t a = 0, b = 0;
};

// The month of the viewed date counts, not its day: 5 March takes in 1 March, and 31 March at
// 23:59:59 is still March. In the last call the operation of 2 March comes after that of 1 April
// because it was added later.
TEST_F(EditListRulesTest, UnboundedListsLaterMonthsAndBoundedOnlyTheMonth) {
    const std::uint32_t february = ledger.Add(LedgerBuilder::Expense(a, 5, Date(2004, 2, 29)));
    const std::uint32_t march = ledger.Add(LedgerBuilder::Expense(a, 6, Date(2004, 3, 1)));
    const std::uint32_t april = ledger.Add(LedgerBuilder::Expense(a, 7, Date(2004, 4, 1)));
    const std::uint32_t other = ledger.Add(LedgerBuilder::Expense(b, 8, Date(2004, 3, 2)));
    EXPECT_THAT(Keys(a, Date(2004, 3, 5), false), ElementsAre(march, april));
    EXPECT_THAT(Keys(a, Date(2004, 3, 5), true), ElementsAre(march));
    EXPECT_THAT(Keys(0, Date(2004, 3, 31, 23, 59, 59), true), ElementsAre(march, other));
    EXPECT_THAT(Keys(0, Date(2004, 2, 1), false), ElementsAre(february, march, april, other));
}

// A deferred operation has the date it was made and the date it takes effect, and a bounded list
// holds it if either falls in the month: here March and April, but not February or May.
TEST_F(EditListRulesTest, ADeferredDebitIsListedInTheMonthOfEitherDate) {
    // Paid on 20 March with a card debited on the 5th of the next month.
    const std::uint32_t card = ledger.AddMode("Card", 5);
    OperationRecord op = LedgerBuilder::Expense(a, 30, Date(2004, 3, 20));
    op.modeKey = card;
    const std::uint32_t key = ledger.Add(op);
    // Settles the premise first: with a wrong debit date, the failures below would point at the
    // list instead.
    ASSERT_EQ(app.EffectiveDate(op), Date(2004, 4, 5));
    EXPECT_THAT(Keys(a, Date(2004, 3, 1), true), ElementsAre(key));
    EXPECT_THAT(Keys(a, Date(2004, 4, 1), true), ElementsAre(key));
    EXPECT_THAT(Keys(a, Date(2004, 5, 1), true), ElementsAre());
    EXPECT_THAT(Keys(a, Date(2004, 2, 1), true), ElementsAre());
}

// The figure is 100 + 12.5 - 10 / 1.1343, about 103.68. The income of 29 February falls on the
// last day before the month and counts; the expense of 1 March does not, nor does the one in
// account B. The dollar expense is turned into euros at 1.1343 dollars to the euro.
TEST_F(EditListRulesTest, TheRemainedFigureIsTheBalanceAtTheLastSecondBeforeTheMonth) {
    ledger.ChangeAccount(a, [](AccountRecord& account) { account.monthArchive[1] = 100; });
    ledger.Add(LedgerBuilder::Income(a, 12.5f, Date(2004, 2, 29)));
    ledger.Add(LedgerBuilder::Expense(a, 3, Date(2004, 3, 1)));
    OperationRecord dollars = LedgerBuilder::Expense(a, 10, Date(2004, 2, 3));
    dollars.currencyIndex = 1;
    ledger.Add(dollars);
    ledger.Add(LedgerBuilder::Expense(b, 1000, Date(2004, 2, 3)));
    const EditListLoad load =
        LoadEditList(app.tables(), app.Terms(), app.Now(), a, Date(2004, 3, 9), true);
    // Dates count in seconds, so 1 March less 1 is 29 February at 23:59:59. The figure must equal
    // that of Balance exactly; the one worked out by hand below needs a tolerance.
    EXPECT_EQ(load.remained,
              Balance(app.tables(), app.Terms(), app.Now(), a, Date(2004, 3, 1) - 1));
    EXPECT_NEAR(load.remained, 100 + 12.5 - 10 / 1.1343, 0.001);
    EXPECT_EQ(
        LoadEditList(app.tables(), app.Terms(), app.Now(), 0, Date(2004, 3, 9), true).remained, 0);
}

// A tick belongs to one showing of the list. One found in the ledger must not come back as a
// ticked row, which would count in the sum from the start.
TEST_F(EditListRulesTest, LoadingClearsStoredTicks) {
    OperationRecord op = LedgerBuilder::Expense(a, 5, Date(2004, 3, 2));
    op.flags |= kOpMarked;
    ledger.Add(op);
    const EditListLoad load =
        LoadEditList(app.tables(), app.Terms(), app.Now(), a, Date(2004, 3, 1), true);
    ASSERT_EQ(load.entries.size(), 1u);
    EXPECT_EQ(load.entries[0].record.flags & kOpMarked, 0);
}

// An operation effective at this very second is already effective; one second later it is to come.
// The reconciled flag settles the status even thirty days ahead, and the repetitive flag picks the
// repetitive form of the same status.
TEST(RowCategory, FollowsTheReconciledFlagThenTheEffectiveDate) {
    const LedgerDate now = Date(2004, 3, 5, 10);
    struct Case {
        std::uint8_t flags;
        LedgerDate effective;
        RowCategory expected;
    } cases[] = {
        {0, now, RowCategory::Effective},
        {0, now + 1, RowCategory::ToCome},
        {kOpReconciled, now + 86400 * 30, RowCategory::Reconciled},
        {kOpRepetitive, now - 1, RowCategory::EffectiveRepetitive},
        {kOpRepetitive, now + 1, RowCategory::ToComeRepetitive},
        {kOpRepetitive | kOpReconciled, now + 86400, RowCategory::ReconciledRepetitive},
    };
    for (const Case& c : cases) {
        OperationRecord op{};
        op.flags = c.flags;
        // The cast makes a failure print the flags as a number; an eight-bit value would print as
        // a character.
        EXPECT_EQ(CategoryOf(op, c.effective, now), c.expected) << int(c.flags);
    }
}

// TapHeader returns new states with one column active. A column that loses its turn keeps its
// direction, so Date, left ascending when Amount is tapped, comes back ascending and not reversed.
TEST(SortHeaders, TheActiveColumnReversesAndAnIdleOneStartsInTheDirectionItHad) {
    using S = SortState;
    SortStates states = InitialSortStates();
    EXPECT_EQ(states, (SortStates{S::DescendingActive, S::DescendingIdle, S::DescendingIdle,
                                  S::DescendingIdle}));
    states = TapHeader(states, SortColumn::Date);
    EXPECT_EQ(states, (SortStates{S::AscendingActive, S::DescendingIdle, S::DescendingIdle,
                                  S::DescendingIdle}));
    states = TapHeader(states, SortColumn::Amount);
    EXPECT_EQ(states, (SortStates{S::AscendingIdle, S::DescendingIdle, S::DescendingIdle,
                                  S::DescendingActive}));
    EXPECT_EQ(ActiveColumn(states), SortColumn::Amount);
    states = TapHeader(states, SortColumn::Amount);
    EXPECT_EQ(states[3], S::AscendingActive);
    states = TapHeader(states, SortColumn::Date);
    EXPECT_EQ(states, (SortStates{S::AscendingActive, S::DescendingIdle, S::DescendingIdle,
                                  S::AscendingIdle}));
}

class EditListSortTest : public EditListRulesTest {
  protected:
    // The viewed date lies before both accounts were created and the list is unbounded, so
    // everything these tests add is loaded.
    std::vector<EditListEntry> Entries() {
        return LoadEditList(app.tables(), app.Terms(), app.Now(), 0, Date(2004, 1, 1), false)
            .entries;
    }
    std::vector<std::string> Memos(const std::vector<EditListEntry>& entries) {
        std::vector<std::string> memos;
        for (const EditListEntry& entry : entries)
            memos.push_back(LoadText(entry.record.memo));
        return memos;
    }
    void Add(const char* memo, bool income, Amount amount, LedgerDate date, const char* type,
             std::uint32_t currency = 0) {
        OperationRecord op = income ? LedgerBuilder::Income(a, amount, date)
                                    : LedgerBuilder::Expense(a, amount, date);
        op.typeKey = ledger.KeyOf(income ? kIncomeTypeTable : kExpenseTypeTable, type);
        op.currencyIndex = currency;
        StoreText(op.memo, memo);
        ledger.Add(op);
    }
};

// Expenses count as negative, so descending order is 1000, 900, 2, -5, -700. Ascending is its
// exact reverse, as there are no ties.
TEST_F(EditListSortTest, AmountDescendingPutsTheLargestIncomeFirstAndTheLargestExpenseLast) {
    Add("small expense", false, 5, Date(2004, 3, 1), "House");
    Add("big income", true, 900, Date(2004, 3, 2), "Salary");
    Add("big expense", false, 700, Date(2004, 3, 3), "House");
    // In yen: the stored amount counts, not its value in euros.
    Add("yen income", true, 1000, Date(2004, 3, 4), "Salary", 21);
    Add("small income", true, 2, Date(2004, 3, 5), "Salary");
    std::vector<EditListEntry> entries = Entries();
    const EditListNames names = EditListNames::Load(app);
    SortEntries(entries, SortColumn::Amount, true, names);
    EXPECT_THAT(Memos(entries), ElementsAre("yen income", "big income", "small income",
                                            "small expense", "big expense"));
    SortEntries(entries, SortColumn::Amount, false, names);
    EXPECT_THAT(Memos(entries), ElementsAre("big expense", "small expense", "small income",
                                            "big income", "yen income"));
    SortEntries(entries, SortColumn::Date, true, names);
    EXPECT_THAT(Memos(entries), ElementsAre("small income", "yen income", "big expense",
                                            "big income", "small expense"));
}

// Entries are loaded in the order added: salary, house, food. Their modes become Transfer, bank
// card and Cash, which sort as bank card, Cash, Transfer. Comparing character codes would put the
// capitals first and bank card last.
TEST_F(EditListSortTest, TypesAndModesSortByNameIgnoringCase) {
    ledger.AddMode("bank card");
    Add("salary", true, 1, Date(2004, 3, 1), "Salary");
    Add("house", false, 1, Date(2004, 3, 2), "House");
    Add("food", false, 1, Date(2004, 3, 3), "Food");
    std::vector<EditListEntry> entries = Entries();
    entries[0].record.modeKey = 0; // "Transfer"
    entries[1].record.modeKey = ledger.KeyOf(kModeTable, "bank card");
    entries[2].record.modeKey = ledger.KeyOf(kModeTable, "Cash");
    const EditListNames names = EditListNames::Load(app);
    SortEntries(entries, SortColumn::Type, false, names);
    EXPECT_THAT(Memos(entries), ElementsAre("food", "house", "salary"));
    SortEntries(entries, SortColumn::Mode, false, names);
    EXPECT_THAT(Memos(entries), ElementsAre("house", "food", "salary"));
    EXPECT_EQ(names.ModeName(entries[2].record), "Transfer");
}

TEST(EditListShellSort, OrdersThousandsOfRowsLikeAnyCorrectSort) {
    // Dates with many ties, in a scrambled order.
    std::vector<EditListEntry> entries(5000);
    // 7919 and 613 have no common factor, so the remainders run through all 613 values in a
    // scrambled order, and each date falls on eight or nine of the 5000 rows.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].record.date = static_cast<LedgerDate>((i * 7919) % 613);
    std::vector<LedgerDate> expected;
    for (const EditListEntry& entry : entries)
        expected.push_back(entry.record.date);
    std::sort(expected.begin(), expected.end(), std::greater<>());
    // Dates need no names, so empty ones will do. The test compares dates alone, because std::sort
    // leaves the order of equal elements open.
    SortEntries(entries, SortColumn::Date, true, EditListNames{});
    std::vector<LedgerDate> dates;
    for (const EditListEntry& entry : entries)
        dates.push_back(entry.record.date);
    EXPECT_THAT(dates, ElementsAreArray(expected));
}

// The passes over the whole list, gap by gap, each until it swaps nothing, written out plainly.
std::vector<std::uint32_t> PlainShellPasses(const std::vector<double>& keys, bool descending) {
    // Sorts indexes and leaves `keys` alone, so the result can be compared with that of SortOrder.
    std::vector<std::uint32_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    // The gap is halved before the first pass, so 10 rows use gaps 5, 2 and 1. The last gap
    // compares neighbours and completes the order. Lists of 0 or 1 rows skip the loop.
    std::size_t gap = order.size();
    while (gap > 1) {
        gap /= 2;
        // A swap can upset a pair checked earlier in the same pass, so passes repeat until one
        // changes nothing.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t j = 0; j + gap < order.size(); ++j) {
                const double a = keys[order[j]];
                const double b = keys[order[j + gap]];
                // The comparison is strict, as swapping equal keys would go on forever. Ties can
                // still change places through a wider gap. With keys 2, 2, 1, 3 ascending, gap 2
                // swaps positions 0 and 2 and gap 1 finds nothing to do; the order is 2, 1, 0, 3,
                // with entry 1 ahead of its equal, entry 0.
                if (descending ? a < b : a > b) {
                    std::swap(order[j], order[j + gap]);
                    swapped = true;
                }
            }
        }
    }
    return order;
}

TEST(EditListShellSort, LeavesTiesExactlyWhereThePlainPassesLeaveThem) {
    // Amounts with many ties, incomes and expenses mixed, in several list lengths.
    for (std::size_t count : {2u, 3u, 10u, 11u, 97u, 1000u, 4099u}) {
        std::vector<EditListEntry> entries(count);
        std::vector<double> keys(count);
        for (std::size_t i = 0; i < count; ++i) {
            OperationRecord& op = entries[i].record;
            // 37 possible amounts with two signs give at most 73 distinct keys, so the lists of 97
            // rows and more are bound to have ties.
            op.amount = static_cast<Amount>((i * 2654435761u) % 37);
            op.flags = (i % 3 == 0) ? kOpIncome : 0;
            keys[i] = (op.flags & kOpIncome) ? op.amount : -op.amount;
        }
        for (bool descending : {true, false}) {
            // Compares the whole permutation, not just the keys, so a stable sort that leaves
            // equal rows in another order fails here.
            EXPECT_EQ(SortOrder(entries, SortColumn::Amount, descending, EditListNames{}),
                      PlainShellPasses(keys, descending))
                << count << (descending ? " descending" : " ascending");
        }
    }
}

TEST(SymbolChoices, TickTheRowsOfTheirStatuses) {
    using C = RowCategory;
    const C all[] = {C::Effective,           C::ToCome,           C::Reconciled,
                     C::EffectiveRepetitive, C::ToComeRepetitive, C::ReconciledRepetitive};
    // Indexed by the value of SymbolChoice, so the entries must follow that enum's order. Entry 5
    // takes the rows not reconciled, entry 6 those not to come. Within an entry the statuses keep
    // the order of `all`, in which they are collected below.
    const std::vector<C> ticked[] = {
        {},
        {C::Effective, C::EffectiveRepetitive},
        {C::ToCome, C::ToComeRepetitive},
        {C::EffectiveRepetitive, C::ToComeRepetitive, C::ReconciledRepetitive},
        {C::Reconciled, C::ReconciledRepetitive},
        {C::Effective, C::ToCome, C::EffectiveRepetitive, C::ToComeRepetitive},
        {C::Effective, C::Reconciled, C::EffectiveRepetitive, C::ReconciledRepetitive},
        {all, all + 6},
    };
    for (int choice = 0; choice < 8; ++choice) {
        std::vector<C> got;
        for (C category : all) {
            if (ChoiceTicks(static_cast<SymbolChoice>(choice), category))
                got.push_back(category);
        }
        EXPECT_EQ(got, ticked[choice]) << "choice " << choice;
    }
}

// Each ticked row is converted and signed: -10 / 0.5 = -20, then +4 gives -16, and a start of 100
// gives 84. The unticked 99 is left out. These values are exact in binary, so EXPECT_EQ can
// compare them.
TEST_F(EditListRulesTest, TheRunningSumAddsTickedRowsInTheDisplayCurrency) {
    CurrencyRecord dollar = *app.tables().currencies.At(2);
    dollar.perEuro = 0.5f; // one dollar is two euros
    ASSERT_TRUE(app.tables().currencies.Rewrite(2, dollar).ok());
    std::vector<EditListEntry> entries(3);
    entries[0].record = LedgerBuilder::Expense(a, 10, Date(2004, 3, 1));
    entries[0].record.currencyIndex = 1;
    entries[0].record.flags |= kOpMarked;
    entries[1].record = LedgerBuilder::Income(a, 99, Date(2004, 3, 1)); // not ticked
    entries[2].record = LedgerBuilder::Income(a, 4, Date(2004, 3, 1));
    entries[2].record.flags |= kOpMarked;
    const LedgerTerms terms = app.Terms();
    EXPECT_EQ(RunningSum(entries, 0, terms, 0), -16.0f);
    EXPECT_EQ(RunningSum(entries, 100, terms, 0), 84.0f);
    entries[2].record.flags &= static_cast<std::uint8_t>(~kOpMarked);
    EXPECT_EQ(app.FormatAmount(RunningSum(entries, 0, terms, 0)), "-20.00");
}

// The maximum is an index, not a count: 11 entries end at 10. While the entries fit on the page it
// is 0, and an empty list gives 0 too, not -1.
TEST(EditListScroll, TenEntriesDoNotScrollAndElevenScrollOverTheirIndexes) {
    EXPECT_EQ(EditListScrollMaximum(0, 10), 0);
    EXPECT_EQ(EditListScrollMaximum(10, 10), 0);
    EXPECT_EQ(EditListScrollMaximum(11, 10), 10);
}

} // namespace
} // namespace tb::testing
