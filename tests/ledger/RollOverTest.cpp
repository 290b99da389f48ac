// The month roll-over: folding old operations into the right archive slot, ageing the archives
// by the months elapsed, compaction, and running once per month at start-up.
#include "BalanceLedger.h"

#include <filesystem>

#include "ledger/Maintenance.h"
#include "ledger/RollOver.h"

namespace tb {
namespace {

using testing::Date;

class RollOver : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        account = ledger.AddAccount("Main");
        Started(Date(2004, 5, 20, 8), Date(2004, 6, 2, 9));
    }

    // The last start (and export) at lastStart, this start at now.
    void Started(LedgerDate lastStart, LedgerDate now) {
        app.settings().lastStartTime = lastStart;
        app.settings().lastArchiveTime = lastStart;
        app.settings().historyMonths = 3;
        SetNow(now);
    }

    std::vector<Amount> Archive() {
        const AccountRecord record = ledger.Account(account);
        return {std::begin(record.monthArchive), std::end(record.monthArchive)};
    }

    static std::vector<Amount> Slots(std::initializer_list<std::pair<unsigned, Amount>> set) {
        std::vector<Amount> slots(kArchiveSlots, 0);
        for (const auto& [slot, amount] : set)
            slots[slot] = amount;
        return slots;
    }

    std::uint32_t account = 0;
};

TEST(RollOverArchive, ShiftAgesEverySlotAndMergesTheOldest) {
    AccountRecord account{};
    for (unsigned slot = 0; slot < kArchiveSlots; ++slot)
        account.monthArchive[slot] = static_cast<Amount>(slot + 1);
    ShiftArchive(account);
    const Amount expected[kArchiveSlots] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 + 13};
    for (unsigned slot = 0; slot < kArchiveSlots; ++slot)
        EXPECT_EQ(account.monthArchive[slot], expected[slot]) << slot;
}

TEST_F(RollOver, FoldsAnOldExpenseIntoItsMonthsSlotAndCompacts) {
    SetArchive(account, 0, 100);
    SetArchive(account, 11, 7);
    SetArchive(account, 12, 8);
    const std::uint32_t febExpense = ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
    ledger.Add(ledger.Income(account, 5, Date(2004, 2, 20)));
    const std::uint32_t march = ledger.Add(ledger.Expense(account, 2, Date(2004, 3, 10)));
    const std::uint32_t series = ledger.AddSeries(
        ledger.Repeating(ledger.Expense(account, 1, Date(2004, 1, 3)), kPeriodMonth, 0));
    const std::uint32_t january = ledger.Add(ledger.Expense(account, 4, Date(2004, 1, 31)));
    const Amount before = app.Balance(account, Date(2004, 6, 2));
    ASSERT_TRUE(app.tables().operations.DeleteKey(january)); // leaves a dead body
    ASSERT_GT(app.ledger().DeadBytes(), 0u);
    const std::uint32_t late = ledger.Add(ledger.Expense(account, 4, Date(2004, 1, 31)));

    ASSERT_TRUE(app.MonthRollOver());

    // 15 February is 4 months before June: slot 3 before the shift, 4 after it.
    EXPECT_EQ(Archive(), Slots({{1, 100}, {4, -30 + 5}, {3, 0}, {5, -4}, {12, 15}}));
    std::vector<std::uint32_t> keys;
    for (const testing::LedgerBuilder::Stored& s : ledger.Operations())
        keys.push_back(s.key);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{march, series}));
    EXPECT_EQ(app.counts().operations, 2u);
    EXPECT_EQ(app.ledger().DeadBytes(), 0u);
    EXPECT_TRUE(app.ledger().CheckStructure().empty());
    EXPECT_EQ(app.Balance(account, Date(2004, 6, 2)), before);
    EXPECT_EQ(app.tables().IndexOf(kOperationTable, febExpense), 0u);
    EXPECT_EQ(app.tables().IndexOf(kOperationTable, late), 0u);
}

TEST_F(RollOver, KeepsWhatTheLastExportHasNotCovered) {
    app.settings().lastArchiveTime = Date(2004, 1, 20);
    const std::uint32_t february = ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
    ledger.Add(ledger.Expense(account, 3, Date(2003, 12, 31)));
    ASSERT_TRUE(app.MonthRollOver());
    ASSERT_EQ(ledger.Operations().size(), 1u);
    EXPECT_EQ(ledger.Operations()[0].key, february);
    EXPECT_EQ(Archive(), Slots({{6, -3}})); // December: 6 months before June
}

TEST_F(RollOver, FoldsInTheAccountsCurrency) {
    const std::uint32_t francs = ledger.AddAccount("Francs", {.currency = testing::kFranc});
    ledger.Add(ledger.Expense(francs, 10, Date(2004, 2, 15)));
    ASSERT_TRUE(app.MonthRollOver());
    EXPECT_EQ(ledger.Account(francs).monthArchive[4], -(10 * (6.55957f / 1.0f)));
}

TEST_F(RollOver, DoesNothingWithinTheSameMonth) {
    Started(Date(2004, 6, 1, 8), Date(2004, 6, 30, 22));
    SetArchive(account, 0, 100);
    ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
    const std::uint32_t gone = ledger.Add(ledger.Expense(account, 1, Date(2004, 2, 16)));
    ASSERT_TRUE(app.DeleteOperation(app.tables().IndexOf(kOperationTable, gone)));
    const std::uint64_t dead = app.ledger().DeadBytes();
    ASSERT_TRUE(app.MonthRollOver());
    EXPECT_EQ(Archive(), Slots({{0, 100}}));
    EXPECT_EQ(ledger.Operations().size(), 1u);
    EXPECT_EQ(app.ledger().DeadBytes(), dead); // not compacted
}

struct ElapsedCase {
    const char* name;
    LedgerDate lastStart;
    unsigned slotOfLastMonth; // where last start's previous month ends up
};

TEST_F(RollOver, AgesTheArchivesByTheMonthsElapsed) {
    const ElapsedCase cases[] = {
        {"one month", Date(2004, 5, 20), 1},
        {"four months", Date(2004, 2, 20), 4},
        {"exactly a year", Date(2003, 6, 2), 12},
        {"more than a year", Date(2002, 11, 2), 12},
    };
    for (const ElapsedCase& c : cases) {
        SetArchive(account, 0, 100);
        for (unsigned slot = 1; slot < kArchiveSlots; ++slot)
            SetArchive(account, slot, 0);
        Started(c.lastStart, Date(2004, 6, 2, 9));
        app.settings().lastArchiveTime = Date(2004, 5, 20); // exported since
        // Folded amounts land in the same slot whatever the gap: 15 February is slot 4.
        ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
        ASSERT_TRUE(app.MonthRollOver());
        std::vector<Amount> expected = Slots({{c.slotOfLastMonth, 100}});
        expected[4] += -30;
        EXPECT_EQ(Archive(), expected) << c.name;
        EXPECT_EQ(ledger.Operations().size(), 0u) << c.name;
    }
}

TEST_F(RollOver, DoesNothingWhenTheClockWentBack) {
    Started(Date(2004, 7, 3), Date(2004, 6, 2, 9));
    SetArchive(account, 0, 100);
    ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
    ASSERT_TRUE(app.MonthRollOver());
    EXPECT_EQ(Archive(), Slots({{0, 100}}));
    EXPECT_EQ(ledger.Operations().size(), 1u);
}

TEST_F(RollOver, LeavesTheLedgerAsItWasWhenTheNewOneCannotBeWritten) {
    SetArchive(account, 0, 100);
    const std::uint32_t old = ledger.Add(ledger.Expense(account, 30, Date(2004, 2, 15)));
    const LedgerDate lastStart = app.settings().lastStartTime;
    // Something that cannot be replaced sits where the new ledger is written.
    const std::filesystem::path blocked = app.ledger().Path() + ".rollover";
    std::filesystem::create_directories(blocked / "inside");

    EXPECT_FALSE(StartOfRunMaintenance(app, nullptr));
    ASSERT_TRUE(app.HasLedger());
    EXPECT_EQ(Archive(), Slots({{0, 100}}));
    EXPECT_NE(app.tables().IndexOf(kOperationTable, old), 0u);
    EXPECT_EQ(app.settings().lastStartTime, lastStart); // the next start tries again

    std::filesystem::remove_all(blocked);
    EXPECT_TRUE(StartOfRunMaintenance(app, nullptr));
    EXPECT_EQ(Archive(), Slots({{1, 100}, {4, -30}}));
}

TEST_F(RollOver, StartUpRollsOverOncePerMonthAndSavesTheStart) {
    // Operations with a mode and a type, so that the reopened ledger passes the ledger checks.
    auto expense = [&](Amount amount, LedgerDate date) {
        OperationRecord op = ledger.Expense(account, amount, date);
        op.modeKey = app.tables().modes.KeyAt(1);
        op.typeKey = app.tables().expenseTypes.KeyAt(1);
        return op;
    };
    SetArchive(account, 0, 100);
    ledger.Add(expense(30, Date(2004, 2, 15)));
    ASSERT_TRUE(StartOfRunMaintenance(app, nullptr));
    EXPECT_EQ(Archive(), Slots({{1, 100}, {4, -30}}));
    EXPECT_EQ(app.settings().lastStartTime, Date(2004, 6, 2, 9));

    // A later start in the same month, with an operation that is now old enough.
    ledger.Add(expense(6, Date(2004, 2, 16)));
    SetNow(Date(2004, 6, 29, 9));
    ASSERT_TRUE(StartOfRunMaintenance(app, nullptr));
    EXPECT_EQ(Archive(), Slots({{1, 100}, {4, -30}}));
    EXPECT_EQ(ledger.Operations().size(), 1u);

    // The start is in the file at once: reopened, the ledger remembers it.
    const std::string path = app.ledger().Path();
    app.CloseLedger();
    ASSERT_TRUE(app.OpenLedger(path));
    EXPECT_EQ(app.settings().lastStartTime, Date(2004, 6, 29, 9));
}

TEST_F(RollOver, StartUpMarksDueOperationsBeforeFolding) {
    const std::uint32_t first = ledger.AddSeries(
        ledger.Repeating(ledger.Expense(account, 10, Date(2004, 1, 10)), kPeriodMonth, 5));
    ASSERT_TRUE(StartOfRunMaintenance(app, nullptr));
    // The occurrences of February to June are stored; the January one and the February one
    // no longer carry the series and are older than the window: they are folded.
    std::vector<LedgerDate> dates;
    for (const testing::LedgerBuilder::Stored& s : ledger.Operations())
        dates.push_back(s.op.date);
    EXPECT_EQ(dates,
              (std::vector<LedgerDate>{Date(2004, 3, 10), Date(2004, 4, 10), Date(2004, 5, 10)}));
    EXPECT_EQ(app.tables().IndexOf(kOperationTable, first), 0u);
    EXPECT_EQ(Archive(), Slots({{5, -10}, {4, -10}}));
}

} // namespace
} // namespace tb
