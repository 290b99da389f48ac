// The bank fee rules screen: the rule of the chosen account and mode, a refused form that keeps
// its pair, and the rule written, rewritten and removed.
#include "options/CBankFeesDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/BankFeesDlgIds.h"

namespace tb::testing {
namespace {

using namespace BankFeesDlg;
using ::testing::ElementsAre;

// Runs the fee screen by script on two accounts, one in the default currency and one in currency
// 1, so that the amount labels can be told apart (EUR and USD). The tests read the outcome from
// the rule table, not from the screen.
class CBankFeesDlgTest : public OptionsScreenFixture {
  protected:
    void SetUp() override {
        // The base goes first, as it sets the ledger up with its account defaults. "Current" is
        // then added before "US account", because the tests count on it standing at position 0 of
        // the account list.
        OptionsScreenFixture::SetUp();
        current = ledger.AddAccount("Current");
        dollars = ledger.AddAccount("US account", {.currency = 1, .created = Date(2004, 1, 10)});
    }

    std::uint32_t AddRule(std::uint32_t account, const char* mode, const FeeForm& form) {
        // The values go in by position, both fees before both limits. Two amounts swapped here
        // could still compile and store a different rule.
        const BankFeeRecord rule{account,   ModeKey(mode), form.fixedFee, form.fee1,
                                 form.fee2, form.limit1,   form.limit2};
        const WriteResult added = app.AddBankFee(rule);
        // An ASSERT cannot stand in a function that returns a value, so a refused insert is
        // reported here and the function goes on.
        EXPECT_TRUE(added);
        return added.key();
    }
    // Copies the rules in the order the table visits them. The rewrite test relies on this order
    // to see that a rule kept its place.
    std::vector<BankFeeRecord> Rules() {
        std::vector<BankFeeRecord> rules;
        app.tables().bankFees.ForEach(
            [&](unsigned, std::uint32_t, const BankFeeRecord& rule) { rules.push_back(rule); });
        return rules;
    }
    std::string FormNotComplete() { return LoadString(kFormNotCompleteText); }

    std::uint32_t current = 0;
    std::uint32_t dollars = 0;
};

// Only Current with Cheque has a rule. Each other pair visited must fall back to a fixed fee of
// "0.00", and values of the pair shown before must not linger.
TEST_F(CBankFeesDlgTest, ShowsTheRuleOfTheFirstPairThenOfEachPairChosen) {
    // Fee 2 and its limit are left out, and the screen shows them as blank fields. A missing fixed
    // fee shows as "0.00" instead, so the two kinds of field differ on zero.
    AddRule(current, "Cheque", {.fixedFee = 0.5f, .fee1 = 1, .limit1 = 100});
    RunScreen<CBankFeesDlg>(ScriptBuilder()
                                .Expect(kAccountList, {{"index", 0}, {"text", "Current"}})
                                .Expect(kModeList, {{"index", 0}, {"text", "Cash"}})
                                .Expect(kFixedFeeField, {{"text", "0.00"}})
                                .Expect(kFee1Field, {{"text", ""}})
                                .Expect(kFixedFeeText, {{"text", "EUR Fixed amount"}})
                                .Expect(kLimit1Text, {{"text", "EUR If less than"}})
                                .Select(kModeList, "Cheque")
                                .Expect(kFixedFeeField, {{"text", "0.50"}})
                                .Expect(kFee1Field, {{"text", "1.00"}})
                                .Expect(kLimit1Field, {{"text", "100.00"}})
                                .Expect(kFee2Field, {{"text", ""}})
                                .Expect(kLimit2Field, {{"text", ""}})
                                .Select(kAccountList, "US account")
                                .Expect(kFixedFeeField, {{"text", "0.00"}})
                                .Expect(kLimit2Text, {{"text", "USD If less than"}})
                                .Cancel());
}

// Each case fills the form for Current and Cash so that a fee and its limit do not pair up, then
// tries to leave by one of the two lists. The refusal must put that list back, or the half-filled
// form would appear under another pair.
TEST_F(CBankFeesDlgTest, IncompleteFormIsRefusedAndTheChoiceItLeftIsPutBack) {
    const struct {
        const char* what;
        // Held by value, because the builder that makes the steps is a temporary that ends with
        // the initialiser. A reference would be left dangling.
        ScriptBuilder fill;
        int leave; // the list changed after filling
    } cases[] = {
        {"fee2 with fee1 empty", ScriptBuilder().Type(kFee2Field, "2").Type(kLimit2Field, "500"),
         kModeList},
        {"fee1 without its limit", ScriptBuilder().Type(kFee1Field, "1"), kAccountList},
        {"a limit without its fee", ScriptBuilder().Type(kLimit1Field, "100"), kModeList},
    };
    for (const auto& c : cases) {
        // Copied because the case is const and the steps below are appended to the script.
        ScriptBuilder script = c.fill;
        // Both ways of leaving a pair are covered: cases one and three change the mode, case two
        // changes the account.
        if (c.leave == kModeList)
            script.Select(kModeList, "Cheque");
        else
            script.Select(kAccountList, "US account");
        // The message is answered before the lists are looked at, since it comes up as soon as the
        // choice changes.
        script.AnswerOk()
            .Expect(kAccountList, {{"text", "Current"}})
            .Expect(kModeList, {{"text", "Cash"}})
            // OK refuses it too and keeps the screen.
            .Enter()
            .AnswerOk()
            .Cancel();
        // A Cancel result shows that the earlier OK did not close the screen, as otherwise the run
        // would have ended with another result.
        EXPECT_EQ(RunScreen<CBankFeesDlg>(script), kResultCancel) << c.what;
    }
    // Three cases with two refusals each, one on changing the list and one on OK, make six
    // messages. They add up over the three runs.
    EXPECT_THAT(Messages(), ElementsAre(FormNotComplete(), FormNotComplete(), FormNotComplete(),
                                        FormNotComplete(), FormNotComplete(), FormNotComplete()));
    EXPECT_TRUE(Rules().empty());
}

// Credit Card is inserted when Cheque is chosen, and Cheque when Credit Card is chosen again. OK
// then writes fee 2 and its limit into the Credit Card rule that already exists.
TEST_F(CBankFeesDlgTest, RulesAreInsertedOnLeavingAPairAndRewrittenInPlace) {
    RunScreen<CBankFeesDlg>(ScriptBuilder()
                                .Select(kModeList, "Credit Card")
                                .Type(kFixedFeeField, "0.5")
                                .Type(kFee1Field, "1")
                                .Type(kLimit1Field, "100")
                                .Select(kModeList, "Cheque")
                                .Type(kFixedFeeField, "0.25")
                                .Select(kModeList, "Credit Card")
                                .Expect(kFixedFeeField, {{"text", "0.50"}})
                                .Type(kFee2Field, "2")
                                .Type(kLimit2Field, "500")
                                .Enter());
    const auto rules = Rules();
    // Stops the test here if the count is wrong, since the lines below index both rules. Two also
    // shows that Cash, left with nothing filled in, made no rule and that the second visit to
    // Credit Card did not add another.
    ASSERT_EQ(rules.size(), 2u);
    // Credit Card still comes first although its last write came after the Cheque rule was
    // inserted, so it was rewritten in its place and not removed and added again.
    EXPECT_EQ(rules[0].modeKey, ModeKey("Credit Card"));
    EXPECT_EQ(rules[0].accountKey, current);
    EXPECT_EQ(rules[0].fixedFee, 0.5f);
    EXPECT_EQ(rules[0].fee1, 1);
    EXPECT_EQ(rules[0].limit1, 100);
    // Fee 2 and limit 2 come from the second visit. The fixed fee, fee 1 and limit 1 above come
    // from the first and must survive the rewrite.
    EXPECT_EQ(rules[0].fee2, 2);
    EXPECT_EQ(rules[0].limit2, 500);
    EXPECT_EQ(rules[1].modeKey, ModeKey("Cheque"));
    EXPECT_EQ(rules[1].fixedFee, 0.25f);
    ExpectSoundLedger();
}

// Covers two ways to remove a rule: emptying the form and leaving the pair, and the delete button.
// Each account has one rule, so each way has its own to remove.
TEST_F(CBankFeesDlgTest, ClearingFixedFeeAndFee1OrDeleteRemovesTheRule) {
    AddRule(current, "Cash", {.fixedFee = 0.5f, .fee1 = 1, .limit1 = 100});
    AddRule(dollars, "Cash", {.fixedFee = 0.75f});
    // Limit 1 is emptied as well, because a limit without its fee would be refused. After the
    // delete, OK is given on a blank form, which must not write the rule back.
    RunScreen<CBankFeesDlg>(ScriptBuilder()
                                .Type(kFixedFeeField, "")
                                .Type(kFee1Field, "")
                                .Type(kLimit1Field, "")
                                .Select(kAccountList, "US account")
                                .Expect(kFixedFeeField, {{"text", "0.75"}})
                                .Click(kDeleteButton)
                                .Expect(kFixedFeeField, {{"text", "0.00"}})
                                .Expect(kFee1Field, {{"text", ""}})
                                .Enter());
    EXPECT_TRUE(Rules().empty());
    // An empty form is not an incomplete one, so it draws no refusal, and the delete button asks
    // no question.
    EXPECT_TRUE(Messages().empty());
    ExpectSoundLedger();
}

// After "1.5" a second decimal point and a minus sign are both dropped, and a letter never reaches
// the empty limit field. The run ends with Cancel because fee 1 without its limit would be refused
// on OK.
TEST_F(CBankFeesDlgTest, FeeFieldsTakeOnlyAmounts) {
    RunScreen<CBankFeesDlg>(ScriptBuilder()
                                .Type(kFee1Field, "1.5")
                                .Keys(kFee1Field, ".")
                                .Keys(kFee1Field, "-")
                                .Keys(kLimit2Field, "x")
                                .Expect(kFee1Field, {{"text", "1.5"}})
                                .Expect(kLimit2Field, {{"text", ""}})
                                .Cancel());
}

} // namespace
} // namespace tb::testing
