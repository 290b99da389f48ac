// The growing wait between device password tries.
#include "ledger/PasswordAttempts.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

// WaitAfter turns a count of failures into seconds, 2 to the power of failures - 1 with a ceiling
// of 60: six give 32, seven would give 64 and are cut to 60, and a huge or negative count must
// stay in range too. An attempts object adds the time of the last failure, from which WaitBefore
// derives what is left, until Succeeded clears the count.
TEST(PasswordAttempts, WaitDoublesFromOneSecondUpToAMinute) {
    const struct {
        int failures;
        int wait;
    } cases[] = {{0, 0},  {1, 1},  {2, 2},  {3, 4},   {4, 8},        {5, 16},
                 {6, 32}, {7, 60}, {8, 60}, {60, 60}, {1000000, 60}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PasswordAttempts::WaitAfter(c.failures), c.wait) << c.failures;
}

TEST(PasswordAttempts, WaitCountsFromTheLastWrongPassword) {
    constexpr LedgerDate kFirst = 1'000'000;
    PasswordAttempts attempts;
    EXPECT_EQ(attempts.WaitBefore(kFirst), 0);
    attempts.Failed(kFirst);
    attempts.Failed(kFirst + 1);
    attempts.Failed(kFirst + 2); // three in a row: 4 seconds from the last one
    // The last failure is at kFirst + 2, so the wait ends at kFirst + 6 and one second is left at
    // kFirst + 5.
    const struct {
        LedgerDate now;
        int wait;
    } cases[] = {
        {kFirst + 2, 4},   {kFirst + 3, 3},    {kFirst + 5, 1}, {kFirst + 6, 0},
        {kFirst + 600, 0}, {kFirst - 3600, 4}, // a clock set back never lengthens the wait
    };
    for (const auto& c : cases)
        EXPECT_EQ(attempts.WaitBefore(c.now), c.wait) << c.now - kFirst;
}

TEST(PasswordAttempts, TheRightPasswordEndsTheSeries) {
    PasswordAttempts attempts;
    for (LedgerDate now = 100; now < 110; ++now)
        attempts.Failed(now);
    EXPECT_EQ(attempts.WaitBefore(109), 60);
    attempts.Succeeded();
    EXPECT_EQ(attempts.failures(), 0);
    EXPECT_EQ(attempts.WaitBefore(110), 0);
    // The count restarts at one: a wait of 1 second, not the 60 reached before.
    attempts.Failed(200);
    EXPECT_EQ(attempts.WaitBefore(200), 1);
}

} // namespace
} // namespace tb
