// The account preferences screen: what it shows of an account, and what it writes on a change of
// account and on OK.
#include "options/CPersonalizeDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/PersonalizeDlgIds.h"

namespace tb::testing {
namespace {

using namespace PersonalizeDlg;

// Uses two accounts that differ in mode and alert settings, so that values carried over from one
// to the other would show.
class CPersonalizeDlgTest : public OptionsScreenFixture {
  protected:
    void SetUp() override {
        OptionsScreenFixture::SetUp();
        // Table order: "Current", then "Savings".
        current = ledger.AddAccount("Current");
        // Savings has the alert on with the upward direction and the positive sign, while Current
        // has no alert at all.
        savings = ledger.AddAccount("Savings",
                                    {.created = Date(2004, 1, 10),
                                     .optionFlags = kAccountOperationAlert | kAccountBalanceAlert |
                                                    kAccountAlertWhenAbove | kAccountLimitPositive,
                                     .alertLimit = 250,
                                     .defaultMode = "Cheque"});
    }

    // The alert pictures shown, as "minus", "plus", "down", "up" for the live ones.
    static ScriptBuilder& ExpectAlert(ScriptBuilder& script, bool plus, bool above,
                                      const char* limit, const char* color) {
        // Of each pair of pictures exactly one is shown, the live one or its grey twin. The colour
        // goes with the sign and not the direction: callers pass black for plus and red for minus.
        // The script passed in is returned, so that a caller can go on chaining.
        return script.Expect(kLimitField, {{"visible", true}, {"text", limit}, {"color", color}})
            .Expect(kMinusOn, {{"visible", !plus}})
            .Expect(kMinusOff, {{"visible", plus}})
            .Expect(kPlusOn, {{"visible", plus}})
            .Expect(kPlusOff, {{"visible", !plus}})
            .Expect(kDownOn, {{"visible", !above}})
            .Expect(kDownOff, {{"visible", above}})
            .Expect(kUpOn, {{"visible", above}})
            .Expect(kUpOff, {{"visible", !above}});
    }

    std::uint32_t current = 0;
    std::uint32_t savings = 0;
};

// With its alert off, Current hides the limit, the keypad and the pictures. Choosing Savings must
// bring them up with its own values.
TEST_F(CPersonalizeDlgTest, ShowsTheFirstAccountThenEachChosenOne) {
    ScriptBuilder script;
    script.Expect(kAccountList, {{"items", {"Current", "Savings"}}, {"index", 0}})
        .Expect(kModeList, {{"text", "Cash"}})
        .Expect(kCurrencyList, {{"index", 0}})
        .Expect(kOperationAlertBox, {{"checked", false}})
        .Expect(kOverdraftAlertBox, {{"checked", false}})
        .Expect(kLimitField, {{"visible", false}})
        .Expect(kLimitKeypad, {{"visible", false}})
        .Expect(kMinusOn, {{"visible", false}})
        .Expect(kUpOff, {{"visible", false}})
        .Select(kAccountList, "Savings")
        .Expect(kModeList, {{"text", "Cheque"}})
        .Expect(kOperationAlertBox, {{"checked", true}})
        .Expect(kOverdraftAlertBox, {{"checked", true}})
        .Expect(kLimitKeypad, {{"visible", true}});
    // The stored limit 250 shows as "250.00", the positive flag as a live plus and the above flag
    // as a live up arrow.
    ExpectAlert(script, true, true, "250.00", "#000000").Cancel();
    EXPECT_EQ(RunScreen<CPersonalizeDlg>(script), kResultCancel);
}

// Choosing another account writes the one being left, so the final Cancel takes nothing back.
// Cancel only drops changes to the account still on screen.
TEST_F(CPersonalizeDlgTest, SwitchingAccountsAndBackKeepsTheFirstAccountsChangesWithoutOk) {
    ScriptBuilder script;
    script.Select(kCurrencyList, 6)
        .Select(kModeList, "Credit Card")
        .Check(kOperationAlertBox, true)
        .Check(kSynchronisedBox, true)
        .Check(kOverdraftAlertBox, true)
        .Type(kLimitField, "500")
        .Select(kAccountList, "Savings")
        .Select(kAccountList, "Current")
        .Expect(kCurrencyList, {{"index", 6}})
        .Expect(kModeList, {{"text", "Credit Card"}})
        .Expect(kOperationAlertBox, {{"checked", true}})
        .Expect(kSynchronisedBox, {{"checked", true}})
        .Expect(kOverdraftAlertBox, {{"checked", true}});
    // Neither sign nor direction was touched, so a newly checked alert has minus and down live,
    // with the limit in red.
    ExpectAlert(script, false, false, "500.00", "#ff0000").Cancel();
    RunScreen<CPersonalizeDlg>(script);

    const AccountRecord account = ledger.Account(current);
    // The currency list sets the currency offered for entries, here position 6. The currency of
    // the account itself stays at 0.
    EXPECT_EQ(account.entryCurrencyIndex, 6u);
    EXPECT_EQ(account.currencyIndex, 0u);
    EXPECT_EQ(account.defaultModeKey, ModeKey("Credit Card"));
    // Compared as a whole, so a sign or direction bit set by mistake would fail the test.
    EXPECT_EQ(account.optionFlags,
              kAccountOperationAlert | kAccountSynchronised | kAccountBalanceAlert);
    // The limit is stored without a sign. That it means minus 500 shows only in the absence of
    // kAccountLimitPositive.
    EXPECT_EQ(account.alertLimit, 500);
    // The account left untouched is written as it was.
    const AccountRecord other = ledger.Account(savings);
    // Savings was opened and left during the run, so it was written too and must come out
    // unchanged.
    EXPECT_EQ(other.alertLimit, 250);
    EXPECT_EQ(other.defaultModeKey, ModeKey("Cheque"));
    ExpectSoundLedger();
}

// Unchecking hides the alert but loses nothing until the account is left. Only then is the zero
// stored, and a later check starts afresh.
TEST_F(CPersonalizeDlgTest, UncheckedAlertStoresZeroAndCheckingItAgainStartsAtZeroMinusDown) {
    ScriptBuilder script;
    script.Select(kAccountList, "Savings")
        .Check(kOverdraftAlertBox, false)
        .Expect(kLimitField, {{"visible", false}})
        .Expect(kPlusOn, {{"visible", false}})
        // Rechecked before it was saved: the stored alert comes back.
        .Check(kOverdraftAlertBox, true);
    ExpectAlert(script, true, true, "250.00", "#000000")
        .Check(kOverdraftAlertBox, false)
        .Select(kAccountList, "Current")
        .Select(kAccountList, "Savings")
        .Check(kOverdraftAlertBox, true);
    // The sign and direction start from minus and down even though the record still holds the
    // positive and above flags, because they count only while the alert flag is set.
    ExpectAlert(script, false, false, "0.00", "#ff0000").Cancel();
    RunScreen<CPersonalizeDlg>(script);

    const AccountRecord account = ledger.Account(savings);
    EXPECT_EQ(account.alertLimit, 0);
    // Leaving the account cleared only the balance alert bit and the limit. The recheck that
    // followed ended in Cancel, so the bit stays off.
    EXPECT_EQ(account.optionFlags,
              kAccountOperationAlert | kAccountAlertWhenAbove | kAccountLimitPositive);
}

// The grey picture of a pair is the one to tap: it makes its side live and leaves the other pair
// alone.
TEST_F(CPersonalizeDlgTest, GreyPicturesChooseSignAndDirectionAndOkWritesThem) {
    ScriptBuilder script;
    // The minus sign and the letter are dropped by the field, as the sign is chosen by picture and
    // not typed.
    script.Check(kOverdraftAlertBox, true)
        .Keys(kLimitField, "-")
        .Keys(kLimitField, "x")
        .Expect(kLimitField, {{"text", "0.00"}})
        .Type(kLimitField, "1200.5")
        .Tap(kPlusOff);
    // The plus is now live while the direction still points down. The limit stays "1200.5" as
    // typed, not reformatted to two decimals.
    ExpectAlert(script, true, false, "1200.5", "#000000").Tap(kUpOff);
    // The sign goes to minus and back to plus before OK, so the last tap must win.
    ExpectAlert(script, true, true, "1200.5", "#000000").Tap(kMinusOff).Tap(kPlusOff).Enter();
    EXPECT_EQ(RunScreen<CPersonalizeDlg>(script), kResultOk);
    const AccountRecord account = ledger.Account(current);
    EXPECT_EQ(account.optionFlags,
              kAccountBalanceAlert | kAccountAlertWhenAbove | kAccountLimitPositive);
    EXPECT_EQ(account.alertLimit, 1200.5f);
}

} // namespace
} // namespace tb::testing
