// Changes that keep a transfer's halves together: the twin's carry-over, and a rewrite of both
// halves that a failing disk leaves whole, in memory and on disk.
#include "ledger/OperationChanges.h"

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "support/FakePlatform.h"
#include "support/FaultyFileSystem.h"
#include "support/LedgerBuilder.h"

namespace tb {
namespace {

using testing::Date;
using testing::LedgerBuilder;

// Checks the carry-over first as a plain function on records filled by hand, then the rewrite that
// uses a real ledger file. The fixture stores one transfer between two accounts and runs the
// application on a file system that counts changing calls and can fail a chosen one. Tests pass an
// edited copy of the expense half only; what then appears in the income half must have been
// carried over by the rewrite. The edited record is never stored beforehand, so the amount of 50
// marks the untouched state and 80 the written one.
TEST(CarryOverToTwin, TakesTheEditedHalfButKeepsTheTwinsOwnLinksAndDirection) {
    OperationRecord edited{};
    edited.accountKey = 1;
    edited.amount = 80;
    edited.currencyIndex = 8;
    edited.typeKey = 11;
    edited.date = Date(2004, 3, 9);
    edited.twinKey = 102;
    edited.seriesKey = 101;
    edited.repeatsLeft = 4;
    edited.repeatRule = kPeriodWeek;
    edited.repeatAnchor = 2;
    edited.flags = kOpTransfer | kOpRepetitive | kOpReconciled | kOpEffective;
    edited.memo[0] = 'x';

    OperationRecord twin{};
    twin.accountKey = 2;
    twin.amount = 50;
    twin.typeKey = 21;
    twin.twinKey = 101;
    twin.seriesKey = 102;
    twin.flags = kOpTransfer | kOpIncome;

    // The links show the edited half as record 101 and its twin as 102. Copying twinKey or
    // seriesKey across would make record 102 its own twin and put it in the other half's series.
    const OperationRecord carried = CarryOverToTwin(edited, twin);
    EXPECT_EQ(carried.accountKey, 2u);
    EXPECT_EQ(carried.typeKey, 21u);
    EXPECT_EQ(carried.twinKey, 101u);
    EXPECT_EQ(carried.seriesKey, 102u);
    EXPECT_EQ(carried.flags,
              kOpTransfer | kOpRepetitive | kOpReconciled | kOpEffective | kOpIncome);
    EXPECT_EQ(carried.amount, 80);
    EXPECT_EQ(carried.currencyIndex, 8u);
    EXPECT_EQ(carried.date, edited.date);
    EXPECT_EQ(carried.repeatsLeft, 4);
    EXPECT_EQ(carried.repeatRule, kPeriodWeek);
    EXPECT_EQ(carried.repeatAnchor, 2);
    EXPECT_EQ(carried.memo[0], 'x');

    // The income half edited: the expense half it carries over to stays an expense.
    edited.flags |= kOpIncome;
    twin.flags = kOpTransfer;
    // Merging both flag sets with an OR would pass the checks above but fail here: the income bit
    // has to come from the twin alone, even when it is clear.
    EXPECT_FALSE(CarryOverToTwin(edited, twin).flags & kOpIncome);
}

// A ledger on a file system that fails the changing call it is told to.
class RewriteWithTwin : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger.Create(fake.root().File("t.tbk")));
        home = ledger.AddAccount("Home");
        savings = ledger.AddAccount("Savings");
        OperationRecord out = LedgerBuilder::Expense(home, 50, Date(2004, 3, 1));
        out.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
        source = ledger.AddTransfer(out, savings);
        twin = ledger.Get(source).twinKey;
        OperationRecord in = ledger.Get(twin);
        // Expense and income types live in separate tables, so each half needs a type from its own
        // table. The ledger is checked when it is reopened below.
        in.typeKey = ledger.KeyOf(kIncomeTypeTable, "Salary");
        ASSERT_TRUE(ledger.Rewrite(twin, in));
    }

    // Starts from the stored record on each call, so the links stay intact and only the amount and
    // one flag differ.
    OperationRecord Edited() {
        OperationRecord op = ledger.Get(source);
        op.amount = 80;
        op.flags |= kOpReconciled;
        return op;
    }

    // Declaration order matters: members are built from top to bottom, and each of files,
    // platform, app and ledger refers to one above it. All services are the fake's own except the
    // file system, which goes through the faulty wrapper.
    testing::FakePlatform fake;
    testing::FaultyFileSystem files{fake.files()};
    Platform& real = fake.platform();
    Platform platform{files,           real.registry, real.clock,      real.random,  real.process,
                      real.programEnd, real.password, real.inputPanel, real.folders, real.regional};
    CTallyApp app{platform};
    LedgerBuilder ledger{app};
    std::uint32_t home = 0, savings = 0, source = 0, twin = 0;
};

TEST_F(RewriteWithTwin, WritesBothHalves) {
    ASSERT_TRUE(RewriteOperationWithTwin(app.tables(), source, Edited()));
    EXPECT_EQ(ledger.Get(source).amount, 80);
    EXPECT_EQ(ledger.Get(twin).amount, 80);
    EXPECT_EQ(ledger.Get(twin).accountKey, savings);
    EXPECT_TRUE(ledger.Get(twin).flags & kOpReconciled);
}

// Each changing call of the rewrite fails in turn: the write is reported as failed and neither
// half changed, in the tables and in the file read afresh.
TEST_F(RewriteWithTwin, AFailureAtAnyCallLeavesBothHalvesAsTheyWere) {
    // A rewrite with unchanged contents measures how many changing calls one rewrite makes. More
    // than one is required, or no failure could fall between two steps.
    const int before = files.changingCalls;
    ASSERT_TRUE(RewriteOperationWithTwin(app.tables(), source, ledger.Get(source)));
    const int calls = files.changingCalls - before;
    ASSERT_GT(calls, 1);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls));
        // The target is a running call number, so it is set anew from the current counter: with 40
        // calls made so far, n = 3 fails call 43.
        files.failChangingCall = files.changingCalls + n;
        EXPECT_FALSE(RewriteOperationWithTwin(app.tables(), source, Edited()));
        files.failChangingCall = 0;
        EXPECT_EQ(ledger.Get(source).amount, 50);
        EXPECT_EQ(ledger.Get(twin).amount, 50);
    }
    // The path is copied while the ledger is still open, since it is needed after the close.
    const std::string path = app.ledger().Path();
    app.CloseLedger();
    ASSERT_TRUE(app.OpenLedger(path)) << ::testing::PrintToString(app.LastCheckProblems());
    EXPECT_EQ(ledger.Get(source).amount, 50);
    EXPECT_EQ(ledger.Get(twin).amount, 50);
    EXPECT_FALSE(ledger.Get(twin).flags & kOpReconciled);
}

TEST_F(RewriteWithTwin, AnOperationThatIsNoTransferHalfIsWrittenAlone) {
    const std::uint32_t single = ledger.Add(LedgerBuilder::Expense(home, 20, Date(2004, 3, 2)));
    OperationRecord op = ledger.Get(single);
    op.amount = 25;
    ASSERT_TRUE(RewriteOperationWithTwin(app.tables(), single, op));
    EXPECT_EQ(ledger.Get(single).amount, 25);
    EXPECT_EQ(ledger.Get(twin).amount, 50);
    // No operation has the key 4242, so there is nothing to rewrite and the call reports failure.
    EXPECT_FALSE(RewriteOperationWithTwin(app.tables(), 4242, op));
}

} // namespace
} // namespace tb
