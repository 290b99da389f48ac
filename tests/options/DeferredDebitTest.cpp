// What the deferred debit choices store, and how a stored debit is shown.
#include "options/DeferredDebit.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// Positions in the day list: 0 is no debit day, 1 to 30 are the days themselves and 31 is the last
// day of the month.
constexpr int kNotApplicable = 0;
constexpr int kLastDay = 31;

// A choice is a pair of list positions, and -1 means that nothing is selected. No day selected
// counts as "N/A" and drops the delay, while no delay selected counts as a delay of 0.
TEST(DeferredDebit, ChoicesStoreDayAndDelay) {
    const struct {
        const char* what;
        DebitChoice choice;
        std::uint16_t day;
        std::uint16_t delay;
    } cases[] = {
        {"N/A drops whatever delay shows", {kNotApplicable, 12}, 0, 0},
        {"Last day", {kLastDay, 0}, 31, 0},
        {"Last day with a delay", {kLastDay, 3}, 31, 3},
        {"the 5th with 2 days", {5, 2}, 5, 2},
        {"the 30th, longest delay", {30, 30}, 30, 30},
        {"no day selected", {-1, 4}, 0, 0},
        {"no delay selected", {10, -1}, 10, 0},
    };
    for (const auto& c : cases) {
        ModeRecord mode{};
        // The record starts with 7 and 9, values that no case expects, so a field left unwritten
        // would be noticed.
        mode.debitDay = 7;
        mode.debitDelayDays = 9;
        ApplyDebitChoice(mode, c.choice);
        EXPECT_EQ(mode.debitDay, c.day) << c.what;
        EXPECT_EQ(mode.debitDelayDays, c.delay) << c.what;
    }
}

// The delay belongs to a debit day, so neither "N/A" nor an empty selection asks for one.
TEST(DeferredDebit, DelayIsAskedOnlyWithADebitDay) {
    EXPECT_FALSE(IsDelayShown(kNotApplicable));
    EXPECT_TRUE(IsDelayShown(1));
    EXPECT_TRUE(IsDelayShown(kLastDay));
    EXPECT_FALSE(IsDelayShown(-1));
}

// Showing a stored debit and applying what is shown must give the same record back: the last day
// with delay 4 becomes positions 31 and 4, then the same day and delay again.
TEST(DeferredDebit, StoredDebitShowsAtItsPositions) {
    ModeRecord mode{};
    mode.debitDay = kDebitLastDay;
    mode.debitDelayDays = 4;
    const DebitChoice shown = ShownDebit(mode);
    EXPECT_EQ(shown.dayPosition, kLastDay);
    EXPECT_EQ(shown.delayPosition, 4);
    ModeRecord stored{};
    ApplyDebitChoice(stored, shown);
    EXPECT_EQ(stored.debitDay, mode.debitDay);
    EXPECT_EQ(stored.debitDelayDays, mode.debitDelayDays);
}

} // namespace
} // namespace tb
