// Amount text in both decimal symbols, currency conversion and the ISO currency codes.
#include <gtest/gtest.h>

#include "ledger/Amounts.h"
#include "ledger/CTallyApp.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/DefaultRows.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

// Changes just the decimal symbol; the other settings keep their defaults.
RegionalSettings WithDecimal(char symbol) {
    RegionalSettings regional;
    regional.decimalSymbol = symbol;
    return regional;
}

// The symbol is the regional setting in force, so the same text can be accepted in one case and
// refused in another.
struct AmountTextCase {
    char decimal;
    const char* text;
    bool accepted;
};

// Empty text passes, and digits may be missing on either side of the symbol. Signs, blanks,
// letters and the other region's symbol are refused. Ten characters are allowed and eleven are
// not, even when the extra ones are zeros. "1234567.89" fits that length but fails on precision:
// the nearest float is 1234567.875.
TEST(Amounts, AcceptsDigitsAndOneDecimalSymbol) {
    const AmountTextCase cases[] = {
        {'.', "", true},
        {'.', "1234", true},
        {'.', "1234.5", true},
        {'.', ".5", true},
        {'.', "12.", true},
        {'.', "1.2.3", false},
        {'.', "1,5", false},
        {'.', "-5", false},
        {'.', "1 000", false},
        {'.', "12a", false},
        {',', "1234,5", true},
        {',', "1,2,3", false},
        {',', "1234.5", false},
        {',', "\xC3\xA9", false},
        // The length limit, and amounts a float cannot keep to the cent.
        {'.', "250000.50", true},
        {'.', "1234567.89", false},
        {'.', "0000000001", true},
        {'.', "00000000001", false},
        {'.', "9999999999", false},
    };
    for (const AmountTextCase& c : cases)
        EXPECT_EQ(IsAmountText(c.text, WithDecimal(c.decimal)), c.accepted)
            << "'" << c.text << "' with " << c.decimal;
}

// This check leaves precision aside: "1234567.89" and "9999999999" pass here although IsAmountText
// refuses them. The length limit of ten characters still holds.
TEST(IsAmountSyntax, TakesEveryNumberShapeWhateverItsPrecision) {
    const RegionalSettings regional = WithDecimal('.');
    for (const char* shaped : {"", "1234567.89", "9999999999", ".", "250000.50"})
        EXPECT_TRUE(IsAmountSyntax(shaped, regional)) << shaped;
    for (const char* unshaped : {"1e39", "1,5", "-5", "00000000001", "1.2.3"})
        EXPECT_FALSE(IsAmountSyntax(unshaped, regional)) << unshaped;
}

// An empty optional means the number was refused, which differs from 0, the result for text with
// no leading number.
struct ParseCase {
    char decimal;
    const char* text;
    std::optional<Amount> value;
};

// Parsing is more lenient than IsAmountText: it skips leading blanks, takes a minus sign, stops at
// the first character that does not fit and reads a period even when the symbol is a comma. "0x10"
// therefore gives 0, stopping at the x. From 131072 up to 262144 floats are 1/64 apart, so
// 131072.01 becomes 131072.015625, which would show as .02, while 250000.50 is held exactly.
TEST(Amounts, ParsesTheLongestLeadingNumberWithinTheCentRange) {
    const ParseCase cases[] = {
        {'.', "1234.5", 1234.5f},
        {',', "1234,5", 1234.5f},
        {',', "1234.5", 1234.5f},
        {'.', "0.1", 0.1f},
        {'.', "12abc", 12},
        {'.', "  7.25", 7.25f},
        {'.', "-3.5", -3.5f},
        {'.', "", 0},
        {'.', "abc", 0},
        {'.', ".", 0},
        {'.', "1.2.3", 1.2f},
        {',', "1,2,3", 1.2f},
        {'.', "inf", 0},
        {'.', "nan", 0},
        {'.', "0x10", 0},
        // Beyond what a float holds to the cent, or beyond a float at all: refused.
        {'.', "200000.00", 200000.0f},
        {'.', "-250000.50", -250000.5f},
        {'.', "131072.01", std::nullopt}, // stored as 131072.015625
        {'.', "1234567.89", std::nullopt},
        {'.', "1e39", std::nullopt},
        {'.', "1e400", std::nullopt},
        {'.', "-9999999999", std::nullopt},
        {'.', "1234567890123456789012345678901234567890", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseAmount(c.text, WithDecimal(c.decimal)), c.value)
            << "'" << c.text << "' with " << c.decimal;
}

struct FormatCase {
    char decimal;
    Amount value;
    const char* text;
};

// The value is rounded to the cent, so 2.999 gives "3,00". Thousands are not grouped, and the
// minus sign stands before the digits even when the whole part is 0.
TEST(Amounts, FormatsTwoDecimalsWithTheRegionalSymbol) {
    const FormatCase cases[] = {
        {',', 1234.5f, "1234,50"}, {'.', 1234.5f, "1234.50"}, {'.', -10, "-10.00"},
        {'.', 0, "0.00"},          {',', 2.999f, "3,00"},     {'.', 1e6f, "1000000.00"},
        {',', -0.25f, "-0,25"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatAmount(c.value, WithDecimal(c.decimal)), c.text) << c.value;
}

TEST(Amounts, ApplicationServicesUseTheRegionalSettings) {
    testing::FakePlatform fake;
    // Set before the application is built, so the symbol is in place whenever the application
    // reads it.
    fake.platform().regional.decimalSymbol = ',';
    CTallyApp app(fake.platform());
    EXPECT_EQ(app.FormatAmount(1234.5f), "1234,50");
    EXPECT_EQ(app.ParseAmount("1234,5"), 1234.5f);
    EXPECT_FALSE(app.IsAmountText("1,2,3"));
}

// The factor from one currency to another is the target's rate per euro divided by the source's.
// From francs to euros that is 1 / 6.55957, about 0.152, so 10 francs give about 1.52 euros.
TEST(Currencies, ConversionFactorDividesTheRatesPerEuro) {
    testing::FakePlatform fake;
    CTallyApp app(fake.platform());
    ASSERT_TRUE(app.CreateLedger(fake.root().File("TallyBase.tbk")));
    const auto& rates = DefaultCurrencies();
    EXPECT_EQ(app.ConversionFactor(8, 0), 1.0f / 6.55957f);
    EXPECT_EQ(app.ConversionFactor(0, 1), rates[1].perEuro / 1.0f);
    EXPECT_EQ(app.ConversionFactor(12, 8), rates[8].perEuro / rates[12].perEuro);
    // Equal indices must give exactly 1, so that amounts already in the wanted currency are not
    // altered by rounding.
    for (std::uint32_t index = 0; index < kCurrencyCount; ++index)
        EXPECT_EQ(app.ConversionFactor(index, index), 1.0f);
    // A conversion is one single-precision multiplication.
    EXPECT_EQ(10.0f * app.ConversionFactor(8, 0), 10.0f * (1.0f / 6.55957f));
}

// The row order matters as much as the codes: operations and accounts refer to a currency by its
// row, with the euro at 0 and the franc at 8.
TEST(Currencies, EveryDefaultCurrencyHasItsIsoCode) {
    const char* expected[kCurrencyCount] = {"EUR", "USD", "CAD", "AUD", "HKD", "SGD", "GBP", "IEP",
                                            "FRF", "CHF", "BEF", "LUF", "DEM", "FIM", "ITL", "ESP",
                                            "PTE", "GRD", "NLG", "HUF", "ATS", "JPY", "NOK", "XOF"};
    const auto& currencies = DefaultCurrencies();
    for (unsigned row = 0; row < kCurrencyCount; ++row)
        EXPECT_STREQ(IsoCurrencyCode(currencies[row].isoNumber), expected[row]) << row;
    // These two codes are known although neither currency is among the default rows.
    EXPECT_STREQ(IsoCurrencyCode(752), "SEK");
    EXPECT_STREQ(IsoCurrencyCode(208), "DKK");
    // An unknown number gives an empty string and not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(IsoCurrencyCode(0), "");
    EXPECT_STREQ(IsoCurrencyCode(999), "");
}

} // namespace
} // namespace tb
