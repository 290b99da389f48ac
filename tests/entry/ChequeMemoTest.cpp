// Cheque numbers in the memo: the next number in front, and the number a memo starts with.
#include "entry/ChequeMemo.h"

#include <gtest/gtest.h>

namespace tb::testing {
namespace {

TEST(NumberedChequeMemo, PutsTheNextNumberInFrontUnlessItIsAlreadyThere) {
    struct Case {
        std::int32_t counter;
        std::string memo;
        std::optional<std::string> expected;
    } cases[] = {
        {41, "", "42"},
        {41, "fuel", "42 fuel"},
        {41, "42 fuel", std::nullopt},
        {41, "  +42", std::nullopt},
        {41, "7 fuel", "42 7 fuel"},
        {41, " fuel", "42 fuel"},
        {0, "-1 x", "1 -1 x"},
        // The largest counter still gives its successor rather than wrapping round.
        {2147483647, "", "2147483648"},
        {41, std::string(59, 'x'), "42 " + std::string(56, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberedChequeMemo(c.memo, c.counter, 59), c.expected) << c.memo;
}

TEST(NumberedChequeMemo, CutsByCharactersNotBytes) {
    std::string memo(58, 'x');
    memo = "é" + memo; // 59 characters, 60 bytes
    EXPECT_EQ(NumberedChequeMemo(memo, 1, 59), "2 é" + std::string(56, 'x'));
}

TEST(LeadingInteger, ReadsBlanksSignAndDigitsLikeAtoi) {
    EXPECT_EQ(LeadingInteger("  42 fuel"), 42);
    EXPECT_EQ(LeadingInteger("-7x"), -7);
    EXPECT_EQ(LeadingInteger("fuel"), 0);
    EXPECT_EQ(LeadingInteger(""), 0);
    EXPECT_GT(LeadingInteger(std::string(40, '9')), 2147483648LL);
}

TEST(LeadingChequeNumber, TakesOnlyDigitsAtTheStartThatFitACounter) {
    EXPECT_EQ(LeadingChequeNumber("987 rent"), 987);
    EXPECT_EQ(LeadingChequeNumber("0"), 0);
    EXPECT_EQ(LeadingChequeNumber("rent"), std::nullopt);
    EXPECT_EQ(LeadingChequeNumber(" 12"), std::nullopt);
    EXPECT_EQ(LeadingChequeNumber("-12"), std::nullopt);
    EXPECT_EQ(LeadingChequeNumber("2147483647"), 2147483647);
    // A number past the counter's range would store garbage (or switch numbering off).
    EXPECT_EQ(LeadingChequeNumber("2147483648 rent"), std::nullopt);
}

} // namespace
} // namespace tb::testing
