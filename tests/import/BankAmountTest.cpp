// Bank amounts: separators, currency signs, blanks and signs around the number.
#include <gtest/gtest.h>

#include <cmath>

#include "ReaderFixture.h"
#include "import/BankAmount.h"

namespace tb {
namespace {

using testing::AmountOfCents;

// Checks how ParseBankAmount splits bank text into a magnitude, a separate minus flag and a flag
// for having found digits. The table drives one loop, and its second column passes in how a lone
// separator is to be read. The remaining tests cover text without a digit and a number far beyond
// the range of a float.
struct AmountCase {
    const char* text;
    LoneSeparator lone;
    float magnitude;
    bool negative;
};

TEST(BankAmount, ReadsSeparatorsSignsAndSymbolsAroundTheNumber) {
    // The mode matters when a single comma stands before three digits: "12,345" is 12.34 under
    // Decimal, but "1,234" is 1234.00 under QifComma. With one digit behind the comma, "12,5" is
    // 12.50 even under QifComma.
    const AmountCase cases[] = {
        {"1234,56", LoneSeparator::Decimal, AmountOfCents(123456), false},
        {"12.5", LoneSeparator::Decimal, AmountOfCents(1250), false},
        {"-0,50", LoneSeparator::Decimal, AmountOfCents(50), true},
        {"1 234,56", LoneSeparator::Decimal, AmountOfCents(123456), false},
        {"1.234,56", LoneSeparator::Decimal, AmountOfCents(123456), false},
        {"-$7,971.39", LoneSeparator::Decimal, AmountOfCents(797139), true},
        {"1\xC2\xA0"
         "234,56 \xE2\x82\xAC",
         LoneSeparator::Decimal, AmountOfCents(123456), false},
        {"\xA0"
         "1\xA0"
         "234,56 \x80",
         LoneSeparator::Decimal, AmountOfCents(123456), false},
        {"EUR -1.234.567,8", LoneSeparator::Decimal, AmountOfCents(123456780), true},
        {"1.234.567", LoneSeparator::Decimal, AmountOfCents(123456700), false},
        {"12,345", LoneSeparator::Decimal, AmountOfCents(1234),
         false}, // two decimals kept, no rounding
        {"2500", LoneSeparator::Decimal, AmountOfCents(250000), false},
        {"-1,234.50", LoneSeparator::QifComma, AmountOfCents(123450), true},
        {"1,234", LoneSeparator::QifComma, AmountOfCents(123400), false},
        {"12,5", LoneSeparator::QifComma, AmountOfCents(1250), false},
        {"1,000.00", LoneSeparator::QifComma, AmountOfCents(100000), false},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.text);
        const BankAmount amount = ParseBankAmount(c.text, c.lone);
        EXPECT_EQ(amount.magnitude, c.magnitude);
        EXPECT_EQ(amount.negative, c.negative);
        EXPECT_TRUE(amount.hasDigits);
    }
}

TEST(BankAmount, TextWithoutDigitsHasNoAmount) {
    // "EUR ," holds a separator but no digit, so a separator alone must not count as a number.
    for (const char* text : {"", "Bedrag", "-", "EUR ,"}) {
        const BankAmount amount = ParseBankAmount(text);
        EXPECT_FALSE(amount.hasDigits) << text;
        EXPECT_EQ(amount.magnitude, 0.0f) << text;
    }
}

TEST(BankAmount, HugeNumbersStayFinite) {
    // 300 nines exceed the largest float, about 3.4e38, so a plain conversion would end in
    // infinity.
    const BankAmount amount = ParseBankAmount(std::string(300, '9') + ",99");
    EXPECT_TRUE(std::isfinite(amount.magnitude));
    EXPECT_GT(amount.magnitude, 1e14f);
}

} // namespace
} // namespace tb
