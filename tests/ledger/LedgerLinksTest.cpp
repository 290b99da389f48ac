// The ledger checks of what operations refer to: accounts, modes, types, transfer twins, series.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "BalanceLedger.h"
#include "ledger/LedgerCheck.h"

namespace tb {
namespace {

using testing::Date;
using ::testing::HasSubstr;

// Holds a small sound ledger that each test then damages or alters through the table and builder
// calls, before Problems() runs the checks on it. The key members always belong to the ledger that
// Build() filled last, so a test that creates a new ledger has to call Build() again before using
// them.
class LedgerLinks : public testing::BalanceLedger {
  protected:
    // The base class must be set up first, because Build() adds to a ledger that is already open.
    void SetUp() override {
        BalanceLedger::SetUp();
        Build();
    }

    // A transfer pair and a monthly series of fuel payments.
    void Build() {
        // Every key is assigned anew on each call, so nothing from an earlier ledger lingers in
        // the members.
        home = ledger.AddAccount("Home");
        savings = ledger.AddAccount("Savings");
        cash = app.tables().modes.KeyAt(1);
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
        salary = ledger.KeyOf(kIncomeTypeTable, "Salary");

        OperationRecord fuel = testing::LedgerBuilder::Expense(home, 30, Date(2004, 3, 1));
        fuel.modeKey = cash;
        fuel.typeKey = car;
        // The returned key is that of the series' first operation, the record most of the damage
        // below is done to.
        expense = ledger.AddSeries(testing::LedgerBuilder::Repeating(fuel, kPeriodMonth, 3));

        OperationRecord out = testing::LedgerBuilder::Expense(home, 100, Date(2004, 3, 2));
        out.typeKey = car;
        source = ledger.AddTransfer(out, savings);
        // AddTransfer stores both halves and returns the paying one, so the receiving half is
        // reached through its twin key. It needs a type from the income table, since income and
        // expense types live in separate tables and the check looks at the direction.
        OperationRecord in = ledger.Get(ledger.Get(source).twinKey);
        in.typeKey = salary;
        ASSERT_TRUE(ledger.Rewrite(ledger.Get(source).twinKey, in));
    }

    std::vector<std::string> Problems() { return CheckLedger(app.ledger()); }

    std::uint32_t home = 0, savings = 0, cash = 0, car = 0, salary = 0;
    std::uint32_t expense = 0, source = 0;
};

TEST_F(LedgerLinks, ASoundLedgerPassesAndEachBrokenLinkIsNamed) {
    // The ledger must start without problems, or a message expected below could come from Build()
    // and not from the damage.
    ASSERT_THAT(Problems(), ::testing::IsEmpty());

    struct Case {
        const char* name;
        // The functions capture the fixture and not the keys. They run after Build() has filled a
        // new ledger and so read the keys of that ledger.
        std::function<void()> damage;
        const char* expected;
    } cases[] = {
        {"unknown account",
         [this] {
             OperationRecord op = ledger.Get(expense);
             op.accountKey = 4242;
             ASSERT_TRUE(ledger.Rewrite(expense, op));
         },
         "account key 4242 does not exist"},
        {"no mode on an expense",
         [this] {
             OperationRecord op = ledger.Get(expense);
             op.modeKey = 0;
             ASSERT_TRUE(ledger.Rewrite(expense, op));
         },
         "mode key 0 does not exist"},
        {"an expense filed under an income type",
         [this] {
             OperationRecord op = ledger.Get(expense);
             op.typeKey = salary;
             ASSERT_TRUE(ledger.Rewrite(expense, op));
         },
         "expense type key"},
        {"a twin that is gone",
         [this] { ASSERT_TRUE(app.tables().operations.DeleteKey(ledger.Get(source).twinKey)); },
         "does not exist"},
        {"a twin that does not name it back",
         [this] {
             OperationRecord in = ledger.Get(ledger.Get(source).twinKey);
             // The fuel expense exists, so a check for a missing twin would pass here. What fails
             // is that source names this half while this half names another operation.
             in.twinKey = expense;
             ASSERT_TRUE(ledger.Rewrite(ledger.Get(source).twinKey, in));
         },
         "naming it back"},
        {"a twin in the same account",
         [this] {
             OperationRecord in = ledger.Get(ledger.Get(source).twinKey);
             // Both halves still name each other, but a transfer has to join two different
             // accounts. The same message covers this case.
             in.accountKey = home;
             ASSERT_TRUE(ledger.Rewrite(ledger.Get(source).twinKey, in));
         },
         "naming it back"},
        {"a series key naming another series",
         [this] {
             OperationRecord op = ledger.Get(expense);
             // source is an existing operation outside this series. A key that names no operation
             // at all is allowed, as the last test shows.
             op.seriesKey = source;
             ASSERT_TRUE(ledger.Rewrite(expense, op));
         },
         "another series"},
        {"an amount that is no number",
         [this] {
             OperationRecord op = ledger.Get(expense);
             op.amount = std::numeric_limits<float>::infinity();
             ASSERT_TRUE(ledger.Rewrite(expense, op));
         },
         "not a finite number"},
        {"an archive slot that is no number",
         [this] {
             AccountRecord account{};
             ASSERT_TRUE(app.tables().accounts.ReadKey(home, account));
             // One bad slot is enough. The message gives the table, record and field, but not
             // which slot it was.
             account.monthArchive[3] = std::numeric_limits<float>::quiet_NaN();
             ASSERT_TRUE(app.tables().accounts.RewriteKey(home, account));
         },
         "table A: record 1: monthArchive is not a finite number"},
        {"a budget that is no number",
         [this] {
             TypeRecord type{};
             ASSERT_TRUE(app.tables().expenseTypes.ReadKey(car, type));
             type.budget = std::numeric_limits<float>::infinity();
             ASSERT_TRUE(app.tables().expenseTypes.RewriteKey(car, type));
         },
         "budget is not a finite number"},
        {"a fee that is no number",
         [this] {
             // The fee refers to an existing account and mode, so the infinite amount is the only
             // thing wrong with it.
             BankFeeRecord fee{};
             fee.accountKey = home;
             fee.modeKey = cash;
             fee.fee1 = -std::numeric_limits<float>::infinity();
             ASSERT_TRUE(app.tables().bankFees.Insert(fee));
         },
         "table G: record 1: fee1 is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own ledger file, so damage does not add up from one case to the next.
        ASSERT_TRUE(app.CreateLedger(fake.root().File(std::string(c.name) + ".tbk")));
        Build();
        c.damage();
        // One damage may raise more than one message, so the expected text has to appear in at
        // least one of them and the others are ignored.
        EXPECT_THAT(Problems(), ::testing::Contains(HasSubstr(c.expected)));
    }
}

TEST_F(LedgerLinks, AnUnpairedHalfAndASeriesWhoseStartIsGoneAreSound) {
    // A generated transfer half without a partner stays unlinked (twin 0); an occurrence whose
    // series started with an operation since folded into the archive names no operation.
    const std::uint32_t income = ledger.Get(source).twinKey;
    // The twin's key was read before this point, because clearing twinKey removes the only path
    // from this half to the other.
    OperationRecord half = ledger.Get(source);
    half.twinKey = 0;
    ASSERT_TRUE(ledger.Rewrite(source, half));
    ASSERT_TRUE(app.tables().operations.DeleteKey(income));
    OperationRecord occurrence = ledger.Get(expense);
    // No operation has this key, so the record looks like one whose series start is gone. Had the
    // key named an operation of another series, the check would report it.
    occurrence.seriesKey = 999999;
    ASSERT_TRUE(ledger.Rewrite(expense, occurrence));
    EXPECT_THAT(Problems(), ::testing::IsEmpty());
}

} // namespace
} // namespace tb
