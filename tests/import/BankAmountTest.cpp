// Bank amounts: separators, currency signs, blanks and signs around the number.
#include <gtest/gtest.h>

#include <cmath>

#include "import/BankAmount.h"

namespace tb {
namespace {

struct AmountCase {
    const char* text;
    LoneSeparator lone;
    float magnitude;
    bool negative;
};

// The value the amount rule gives: (integer x 100 + cents) x 0.01 in single precision.
float Rule(long long cents) {
    return static_cast<float>(cents) * 0.01f;
}

TEST(BankAmount, ReadsSeparatorsSignsAndSymbolsAroundTheNumber) {
    const AmountCase cases[] = {
        {"1234,56", LoneSeparator::Decimal, Rule(123456), false},
        {"12.5", LoneSeparator::Decimal, Rule(1250), false},
        {"-0,50", LoneSeparator::Decimal, Rule(50), true},
        {"1 234,56", LoneSeparator::Decimal, Rule(123456), false},
        {"1.234,56", LoneSeparator::Decimal, Rule(123456), false},
        {"-$7,971.39", LoneSeparator::Decimal, Rule(797139), true},
        {"1\xC2\xA0"
         "234,56 \xE2\x82\xAC",
         LoneSeparator::Decimal, Rule(123456), false},
        {"\xA0"
         "1\xA0"
         "234,56 \x80",
         LoneSeparator::Decimal, Rule(123456), false},
        {"EUR -1.234.567,8", LoneSeparator::Decimal, Rule(123456780), true},
        {"1.234.567", LoneSeparator::Decimal, Rule(123456700), false},
        {"12,345", LoneSeparator::Decimal, Rule(1234), false}, // two decimals kept, no rounding
        {"2500", LoneSeparator::Decimal, Rule(250000), false},
        {"-1,234.50", LoneSeparator::QifComma, Rule(123450), true},
        {"1,234", LoneSeparator::QifComma, Rule(123400), false},
        {"12,5", LoneSeparator::QifComma, Rule(1250), false},
        {"1,000.00", LoneSeparator::QifComma, Rule(100000), false},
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
    for (const char* text : {"", "Bedrag", "-", "EUR ,"}) {
        const BankAmount amount = ParseBankAmount(text);
        EXPECT_FALSE(amount.hasDigits) << text;
        EXPECT_EQ(amount.magnitude, 0.0f) << text;
    }
}

TEST(BankAmount, HugeNumbersStayFinite) {
    const BankAmount amount = ParseBankAmount(std::string(300, '9') + ",99");
    EXPECT_TRUE(std::isfinite(amount.magnitude));
    EXPECT_GT(amount.magnitude, 1e14f);
}

} // namespace
} // namespace tb
