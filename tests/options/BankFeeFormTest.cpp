// The bank fee rule form: validity, the texts of a rule, and the write of a rule.
#include "options/BankFeeForm.h"

#include <gtest/gtest.h>

#include "ledger/BankFee.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

// Follows a bank fee rule from the form to the charge. IsValidFeeForm and RemovesFeeRule judge the
// numbers, ShownFeeTexts and ReadFeeForm turn a rule into texts and back, and SaveFeeRule writes
// it to a real ledger, where BankFeeFor finds it for an expense. A rule belongs to one account and
// one mode, and has a fixed fee and up to two tiers, each made of a fee and its limit.
TEST(BankFeeForm, EachFeeNeedsItsLimitAndTheSecondTheFirst) {
    const struct {
        const char* what;
        FeeForm form;
        bool valid;
        bool removes;
    } cases[] = {
        {"empty", {}, true, true},
        {"fixed only", {.fixedFee = 0.5f}, true, false},
        {"first tier", {.fee1 = 1, .limit1 = 100}, true, false},
        {"both tiers",
         {.fixedFee = 0.5f, .fee1 = 1, .limit1 = 100, .fee2 = 2, .limit2 = 500},
         true,
         false},
        {"fee1 without limit", {.fee1 = 1}, false, false},
        {"limit1 without fee", {.fixedFee = 0.5f, .limit1 = 100}, false, false},
        {"fee2 without limit", {.fee1 = 1, .limit1 = 100, .fee2 = 2}, false, false},
        {"limit2 without fee", {.fee1 = 1, .limit1 = 100, .limit2 = 500}, false, false},
        {"fee2 without fee1", {.fixedFee = 0.5f, .fee2 = 2, .limit2 = 500}, false, false},
        {"fee2 alone", {.fee2 = 2, .limit2 = 500}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidFeeForm(c.form), c.valid) << c.what;
        EXPECT_EQ(RemovesFeeRule(c.form), c.removes) << c.what;
    }
}

TEST(BankFeeForm, RuleShowsOnlyTheTiersItUses) {
    // A decimal comma shows that the texts follow the regional settings. Reading them back needs
    // the same settings.
    const RegionalSettings comma{.decimalSymbol = ','};
    const struct {
        const char* what;
        // The record holds both fees before both limits, unlike the form and the texts, which pair
        // them: 0.5, 1, 2, 100, 500 is shown as 0,50, then 1,00 with 100,00, then 2,00 with
        // 500,00.
        std::optional<BankFeeRecord> rule;
        FeeTexts texts;
    } cases[] = {
        {"no rule", std::nullopt, {"0,00", "", "", "", ""}},
        {"fixed only", BankFeeRecord{1, 2, 0.5f, 0, 0, 0, 0}, {"0,50", "", "", "", ""}},
        {"first tier only", BankFeeRecord{1, 2, 0, 1, 0, 100, 0}, {"", "1,00", "100,00", "", ""}},
        {"everything",
         BankFeeRecord{1, 2, 0.5f, 1, 2, 100, 500},
         {"0,50", "1,00", "100,00", "2,00", "500,00"}},
        // A second tier is shown only after a first one.
        {"second tier without first",
         BankFeeRecord{1, 2, 0.5f, 0, 2, 0, 500},
         {"0,50", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // A null rule shows a fixed fee of "0,00", whereas a stored rule whose fixed fee is 0
        // leaves that text empty.
        const FeeTexts texts = ShownFeeTexts(c.rule ? &*c.rule : nullptr, comma);
        EXPECT_EQ(texts.fixedFee, c.texts.fixedFee) << c.what;
        EXPECT_EQ(texts.fee1, c.texts.fee1) << c.what;
        EXPECT_EQ(texts.limit1, c.texts.limit1) << c.what;
        EXPECT_EQ(texts.fee2, c.texts.fee2) << c.what;
        EXPECT_EQ(texts.limit2, c.texts.limit2) << c.what;
        // Whatever is shown must read back as a valid form, empty texts included, so opening and
        // saving a rule unchanged is not refused.
        const std::optional<FeeForm> read = ReadFeeForm(texts, comma);
        ASSERT_TRUE(read) << c.what;
        EXPECT_TRUE(IsValidFeeForm(*read)) << c.what;
    }
}

class BankFeeRuleTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        account = ledger.AddAccount("Main");
        other = ledger.AddAccount("Savings");
        // Looked up by name, so the test ledger must come with a mode called "Credit Card".
        card = ledger.KeyOf(kModeTable, "Credit Card");
    }
    std::uint32_t account = 0;
    std::uint32_t other = 0;
    std::uint32_t card = 0;
};

TEST_F(BankFeeRuleTest, SavingInsertsRewritesAndDeletesTheRuleOfThePair) {
    LedgerTables& tables = app.tables();
    // 0 means the pair has no rule yet. SaveFeeRule takes the key by reference and keeps it
    // current: set on insert, kept on rewrite, back to 0 on delete.
    std::uint32_t key = 0;
    ASSERT_TRUE(SaveFeeRule(tables, account, card, key, {.fixedFee = 0.5f}));
    ASSERT_NE(key, 0u);
    EXPECT_EQ(FindFeeRule(tables, account, card), key);
    EXPECT_EQ(FindFeeRule(tables, other, card), 0u);

    const std::uint32_t inserted = key;
    // The whole rule is replaced, not merged: the form names no fixed fee, so the earlier 0.5
    // becomes 0.
    ASSERT_TRUE(SaveFeeRule(tables, account, card, key, {.fee1 = 1, .limit1 = 100}));
    EXPECT_EQ(key, inserted);
    ASSERT_EQ(tables.bankFees.Count(), 1u);
    const BankFeeRecord rule = *tables.bankFees.ByKey(key);
    EXPECT_EQ(rule.fixedFee, 0);
    EXPECT_EQ(rule.fee1, 1);
    EXPECT_EQ(rule.limit1, 100);

    // An empty form is how a rule is deleted.
    ASSERT_TRUE(SaveFeeRule(tables, account, card, key, {}));
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(tables.bankFees.Count(), 0u);
    // Nothing to remove: nothing written.
    ASSERT_TRUE(SaveFeeRule(tables, account, card, key, {}));
    EXPECT_EQ(tables.bankFees.Count(), 0u);
    ExpectSoundLedger();
}

TEST_F(BankFeeRuleTest, ASavedRuleChargesTheNextExpense) {
    std::uint32_t key = 0;
    ASSERT_TRUE(SaveFeeRule(app.tables(), account, card, key, {.fixedFee = 0.5f}));
    // The expense must match the rule in both account and mode, so the card replaces the mode the
    // builder gave it.
    OperationRecord expense = LedgerBuilder::Expense(account, 20, Date(2004, 3, 5));
    expense.modeKey = card;
    OperationRecord fee{};
    // True means a fee is due and the record has been filled in: here the fixed 0.5, as the rule
    // has no tiers, under the ledger's own bank fee type.
    ASSERT_TRUE(BankFeeFor(app.tables(), expense, fee));
    EXPECT_EQ(fee.amount, 0.5f);
    EXPECT_EQ(fee.typeKey, BankFeeTypeKey(app.tables()));
}

} // namespace
} // namespace tb::testing
