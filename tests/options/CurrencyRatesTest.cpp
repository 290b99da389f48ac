// Rates as the currency screen shows them, and the rates it stores.
#include "options/CurrencyRates.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

CurrencyRecord Row(bool euroFixed, Amount perEuro) {
    CurrencyRecord row{};
    row.euroFixed = euroFixed ? 1 : 0;
    row.perEuro = perEuro;
    return row;
}

TEST(CurrencyRates, RateShowsFiveDecimalsWithTheRegionalSymbol) {
    const RegionalSettings point{};
    const RegionalSettings comma{.decimalSymbol = ','};
    EXPECT_EQ(RateText(1.1343f, point), "1.13430");
    EXPECT_EQ(RateText(655, point), "655.00000");
    EXPECT_EQ(RateText(6.55957f, comma), "6,55957");
    EXPECT_EQ(RateText(135.1518f, comma), "135,15179"); // the float nearest 135.1518
}

TEST(CurrencyRates, OnlyARateAboveZeroOfAnEditableRowIsStored) {
    const RegionalSettings point{};
    const RegionalSettings comma{.decimalSymbol = ','};
    const struct {
        const char* text;
        bool euroFixed;
        const RegionalSettings& regional;
        std::optional<Amount> stored;
    } cases[] = {
        {"1.25", false, point, 1.25f},
        {"1,25", false, comma, 1.25f},
        {"0.0001", false, point, 0.0001f},
        {"1.25", true, point, std::nullopt}, // a euro-zone rate is fixed
        {"", false, point, std::nullopt},
        {"0", false, point, std::nullopt},
        {"0.000", false, point, std::nullopt},
        {"-2.5", false, point, std::nullopt}, // would turn every converted amount round
        {"-0", false, point, std::nullopt},
        {"999999999", false, point, std::nullopt}, // beyond what an amount field takes
        {"abc", false, point, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateToStore(Row(c.euroFixed, 3), c.text, c.regional), c.stored) << c.text;
}

} // namespace
} // namespace tb
