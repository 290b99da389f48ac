// Bank fees: the rule's thresholds, the fee operation, and fees of generated occurrences.
#include "BalanceLedger.h"

#include "ledger/BankFee.h"

namespace tb {
namespace {

using testing::Date;

// The account and mode keys stay zero, which is enough for FeeAmount; a rule added to the ledger
// gets its keys from the test.
BankFeeRecord Rule(Amount fixedFee, Amount fee1, Amount limit1, Amount fee2, Amount limit2) {
    BankFeeRecord rule{};
    rule.fixedFee = fixedFee;
    rule.fee1 = fee1;
    rule.limit1 = limit1;
    rule.fee2 = fee2;
    rule.limit2 = limit2;
    return rule;
}

struct FeeCase {
    BankFeeRecord rule;
    Amount expense;
    Amount fee;
};

// Below limit1 the fee is fixedFee + fee1, from limit1 up to but not including limit2 it is
// fixedFee + fee2, and from limit2 on it is fixedFee alone. So 99.99 costs 1.5, 100 costs 2.5 and
// 500 costs 0.5. A zero fee1 switches off the second step as well: 200 then costs 0.5.
TEST(BankFee, AppliesTheThreeThresholds) {
    const BankFeeRecord full = Rule(0.5f, 1, 100, 2, 500);
    const FeeCase cases[] = {
        {full, 50, 1.5f},
        {full, 99.99f, 1.5f},
        {full, 100, 2.5f},
        {full, 200, 2.5f},
        {full, 500, 0.5f},
        {full, 800, 0.5f},
        {Rule(0.5f, 0, 100, 2, 500), 50, 0.5f}, // without fee1 only the fixed fee applies
        {Rule(0.5f, 0, 100, 2, 500), 200, 0.5f},
        {Rule(0.5f, 1, 0, 2, 500), 50, 0.5f},
        {Rule(0.5f, 1, 100, 0, 500), 200, 0.5f},
        {Rule(0.5f, 1, 100, 2, 0), 200, 0.5f},
        {Rule(0, 1, 100, 0, 0), 200, 0},
    };
    for (const FeeCase& c : cases)
        EXPECT_EQ(FeeAmount(c.rule, c.expense), c.fee) << c.expense;
}

// The rule ties one account to one payment mode, and the tests vary the expense around that pair.
// The two expense types are looked up by name in the new ledger, since their keys are not fixed
// here.
class BankFees : public testing::BalanceLedger {
  protected:
    void SetUp() override {
        BalanceLedger::SetUp();
        SetNow(Date(2004, 3, 25, 10));
        account = ledger.AddAccount("Main");
        card = ledger.AddMode("Card", 0);
        BankFeeRecord rule = Rule(0.5f, 1, 100, 2, 500);
        rule.accountKey = account;
        rule.modeKey = card;
        ASSERT_TRUE(app.AddBankFee(rule));
        fees = ledger.KeyOf(kExpenseTypeTable, "Banking fees");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
    }

    // Builds an expense that matches the fixture's rule and returns it without storing it. Its
    // type is Car, so a fee is recognisable by its different type.
    OperationRecord CardExpense(Amount amount, LedgerDate date) {
        OperationRecord op = ledger.Expense(account, amount, date);
        op.modeKey = card;
        op.typeKey = car;
        StoreText(op.memo, "Fuel");
        return op;
    }

    std::uint32_t account = 0;
    std::uint32_t card = 0;
    std::uint32_t fees = 0;
    std::uint32_t car = 0;
};

// An expense of 200 lies between the limits 100 and 500, so the fee is 0.5 + 2 = 2.5. Account,
// mode, date and memo are taken from the expense; the type becomes the banking fee type.
TEST_F(BankFees, BuildsAFeeOperationLikeTheExpense) {
    OperationRecord fee{};
    ASSERT_TRUE(app.BankFeeFor(CardExpense(200, Date(2004, 3, 2)), fee));
    EXPECT_EQ(fee.amount, 2.5f);
    EXPECT_EQ(fee.typeKey, fees);
    EXPECT_EQ(fee.accountKey, account);
    EXPECT_EQ(fee.modeKey, card);
    EXPECT_EQ(fee.date, Date(2004, 3, 2));
    EXPECT_EQ(LoadText(fee.memo), "Fuel");
}

TEST_F(BankFees, ChargesNoIncomeNoOtherModeAndNoZeroFee) {
    OperationRecord fee{};
    OperationRecord income = CardExpense(50, Date(2004, 3, 2));
    income.flags = kOpIncome;
    EXPECT_FALSE(app.BankFeeFor(income, fee));
    OperationRecord cash = CardExpense(50, Date(2004, 3, 2));
    // The new mode has no rule for this account, so no fee is due.
    cash.modeKey = ledger.AddMode("Coins", 0);
    EXPECT_FALSE(app.BankFeeFor(cash, fee));

    const std::uint32_t free = ledger.AddAccount("Free");
    // At 300 the first limit is passed, and both fee2 and the fixed fee are 0. A rule does match
    // here, but a total of 0 must not produce an operation.
    BankFeeRecord zero = Rule(0, 1, 100, 0, 0);
    zero.accountKey = free;
    zero.modeKey = card;
    ASSERT_TRUE(app.AddBankFee(zero));
    OperationRecord large = CardExpense(300, Date(2004, 3, 2));
    large.accountKey = free;
    EXPECT_FALSE(app.BankFeeFor(large, fee));
}

// The repetition fields are given values first, so the zeros in the fee show that they were
// cleared and not just never set. A fee that kept them would pass for a series of its own.
TEST_F(BankFees, AFeeNeverRepeats) {
    OperationRecord series =
        ledger.Repeating(CardExpense(50, Date(2004, 3, 2)), kPeriodMonth | kRepeatIndefinitely, 3);
    series.seriesKey = 1234;
    series.repeatAnchor = 2;
    OperationRecord fee{};
    ASSERT_TRUE(app.BankFeeFor(series, fee));
    EXPECT_FALSE(fee.flags & kOpRepetitive);
    EXPECT_EQ(fee.seriesKey, 0u);
    EXPECT_EQ(fee.repeatsLeft, 0);
    EXPECT_EQ(fee.repeatRule, 0u);
    EXPECT_EQ(fee.repeatAnchor, 0);
    EXPECT_EQ(fee.firstDate, 0u);
}

// The first pass, on 25 March, creates 10 February and 10 March; the later ones add 10 April and
// 10 May. Had the first fees been repetitive, the April and May passes would have generated
// further fees from them.
TEST_F(BankFees, EachGeneratedOccurrenceGetsOneFeeThatDoesNotRepeat) {
    ledger.AddSeries(ledger.Repeating(CardExpense(50, Date(2004, 1, 10)),
                                      kPeriodMonth | kRepeatIndefinitely, 0));
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    SetNow(Date(2004, 4, 12, 9));
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    SetNow(Date(2004, 5, 12, 9));
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));

    int occurrences = 0;
    std::vector<LedgerDate> feeDates;
    for (const testing::LedgerBuilder::Stored& s : ledger.Operations()) {
        if (s.op.typeKey == fees) {
            // Each occurrence is 50, below the first limit, so its fee is 0.5 + 1.
            EXPECT_EQ(s.op.amount, 1.5f);
            EXPECT_FALSE(s.op.flags & kOpRepetitive);
            feeDates.push_back(s.op.date);
        } else {
            ++occurrences;
        }
    }
    EXPECT_EQ(occurrences, 5); // 10 January .. 10 May
    // Five occurrences but four fees: the one of 10 January was entered through the builder and
    // not generated by maintenance, so it has none.
    EXPECT_EQ(feeDates, (std::vector<LedgerDate>{Date(2004, 2, 10), Date(2004, 3, 10),
                                                 Date(2004, 4, 10), Date(2004, 5, 10)}));
}

} // namespace
} // namespace tb
