// The account preferences' rules: the balance alert's flags, its pictures and the record written.
#include "options/AccountPreferences.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// Checks, with tables of cases and no ledger, how account preferences pass between the form and
// the record. ApplyPreferences merges a form into a stored record, AlertTurnedOn gives the alert
// to show when the user checks it, and ShapeAlert picks the pictures for a choice. The short names
// below keep the expected flag words readable.
constexpr std::uint32_t kOn = kAccountBalanceAlert;
constexpr std::uint32_t kAbove = kAccountAlertWhenAbove;
constexpr std::uint32_t kPlus = kAccountLimitPositive;
constexpr std::uint32_t kOpAlert = kAccountOperationAlert;
constexpr std::uint32_t kSync = kAccountSynchronised;
// Bits the form does not manage; they must come through a write unchanged.
constexpr std::uint32_t kOtherFlags = kAccountInGrandTotal | 0x80;

AccountRecord Stored(std::uint32_t flags, Amount limit) {
    AccountRecord account{};
    account.optionFlags = flags;
    account.alertLimit = limit;
    return account;
}

TEST(AccountPreferences, AlertFlagsAndLimitWritten) {
    // The alert's values are on, plus, above and limit, in that order. While the alert is on, sign
    // and direction are written both ways: "back to minus, below" clears two bits that were set
    // before.
    const struct {
        const char* what;
        std::uint32_t flagsBefore;
        Amount limitBefore;
        AccountPreferences form;
        std::uint32_t flags;
        Amount limit;
    } cases[] = {
        {"minus, below 500", 0, 0, {.alert = {true, false, false, 500}}, kOn, 500},
        {"plus, above 10000",
         0,
         0,
         {.alert = {true, true, true, 10000}},
         kOn | kAbove | kPlus,
         10000},
        {"back to minus, below",
         kOn | kAbove | kPlus,
         30,
         {.alert = {true, false, false, 30}},
         kOn,
         30},
        // Unchecking stores limit 0 and clears 0x04; direction and sign keep their bits.
        {"alert off",
         kOn | kAbove | kPlus,
         500,
         {.alert = {false, false, false, 500}},
         kAbove | kPlus,
         0},
        {"operation alert and synchronisation",
         kOn,
         20,
         {.operationAlert = true, .synchronised = true, .alert = {true, false, false, 20}},
         kOn | kOpAlert | kSync,
         20},
        {"operation alert and synchronisation cleared", kOpAlert | kSync, 0, {}, 0, 0},
        {"other bits untouched", kOtherFlags | kOn, 5, {.alert = {false}}, kOtherFlags, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new record, so flags written by one case cannot leak into the next.
        AccountRecord account = Stored(c.flagsBefore, c.limitBefore);
        ApplyPreferences(account, c.form);
        // The whole flag word is compared, so a bit set or lost by mistake fails too.
        EXPECT_EQ(account.optionFlags, c.flags) << c.what;
        EXPECT_EQ(account.alertLimit, c.limit) << c.what;
    }
}

TEST(AccountPreferences, EntryCurrencyAndDefaultModeWritten) {
    AccountRecord account = Stored(0, 0);
    // Set to something other than the entry currency below, so that a write to the wrong field
    // would show.
    account.currencyIndex = 1;
    ApplyPreferences(account, {.entryCurrencyIndex = 6, .defaultModeKey = 42});
    EXPECT_EQ(account.entryCurrencyIndex, 6u);
    EXPECT_EQ(account.defaultModeKey, 42u);
    EXPECT_EQ(account.currencyIndex, 1u); // the account's own currency is not a preference
}

TEST(AccountPreferences, CheckingTheAlertStartsFreshOnlyWhenItWasOff) {
    const struct {
        const char* what;
        AccountRecord stored;
        OverdraftAlert shown;
    } cases[] = {
        // Sign and direction bits left by an earlier alert do not come back.
        {"was off", Stored(kAbove | kPlus, 0), {true, false, false, 0}},
        {"was on, plus, below", Stored(kOn | kPlus, 300), {true, true, false, 300}},
        {"was on, minus, above", Stored(kOn | kAbove, 25), {true, false, true, 25}},
    };
    for (const auto& c : cases) {
        // The answer comes from the stored record alone. Above and plus with the alert off give
        // minus, below and limit 0; with the alert on, the stored sign, direction and limit
        // return.
        const OverdraftAlert shown = AlertTurnedOn(c.stored);
        EXPECT_TRUE(shown.on) << c.what;
        EXPECT_EQ(shown.plus, c.shown.plus) << c.what;
        EXPECT_EQ(shown.above, c.shown.above) << c.what;
        EXPECT_EQ(shown.limit, c.shown.limit) << c.what;
    }
}

TEST(AccountPreferences, AlertPicturesShowTheChoiceInColourAndTheOtherGrey) {
    // Expected shapes follow the order of the lists below. Minus and below shows minus and down in
    // colour, plus and up in grey, and the limit in red; with the alert off nothing is shown,
    // whatever the other two say.
    const struct {
        bool on, plus, above;
        AlertShape shape;
    } cases[] = {
        {false, true, true, {}},
        {true, false, false, {true, true, false, false, true, true, false, false, true, true}},
        {true, true, true, {true, false, true, true, false, false, true, true, false, false}},
        {true, true, false, {true, false, true, true, false, true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        const AlertShape shape = ShapeAlert(c.on, c.plus, c.above);
        // Both shapes are laid out as arrays in the same order, so a failure can name the field by
        // index: field 9 is the red limit. A new field has to be added at the same place in both
        // lists.
        const bool got[] = {shape.limitShown,   shape.minusOnShown, shape.minusOffShown,
                            shape.plusOnShown,  shape.plusOffShown, shape.downOnShown,
                            shape.downOffShown, shape.upOnShown,    shape.upOffShown,
                            shape.limitInRed};
        const bool want[] = {c.shape.limitShown,   c.shape.minusOnShown, c.shape.minusOffShown,
                             c.shape.plusOnShown,  c.shape.plusOffShown, c.shape.downOnShown,
                             c.shape.downOffShown, c.shape.upOnShown,    c.shape.upOffShown,
                             c.shape.limitInRed};
        for (std::size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << c.on << c.plus << c.above << " field " << i;
    }
}

} // namespace
} // namespace tb
