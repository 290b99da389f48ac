// Rates of the currencies against the euro, as the currency screen shows and stores them.
#include "options/CurrencyRates.h"

#include <charconv>

#include "ledger/Amounts.h"

namespace tb {

// Turns a stored rate into text and a typed text into a rate to store. RateText writes a fixed
// number of decimals and swaps the point for the regional symbol, so 1.5 with a comma gives
// "1,50000"; RateToStore parses the text after IsRateEditable has let the row through.
std::string RateText(Amount perEuro, const RegionalSettings& regional) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(perEuro),
                                            std::chars_format::fixed, kRateDecimals);
    if (error != std::errc{})
        return {};
    std::string result(text, end);
    if (auto point = result.find('.'); point != std::string::npos)
        result[point] = regional.decimalSymbol;
    return result;
}

bool IsRateEditable(const CurrencyRecord& currency) {
    return currency.euroFixed == 0;
}

std::optional<Amount> RateToStore(const CurrencyRecord& currency, std::string_view text,
                                  const RegionalSettings& regional) {
    if (!IsRateEditable(currency) || text.empty())
        return std::nullopt;
    const std::optional<Amount> rate = ParseAmount(text, regional);
    // Written as "not above 0" so that a NaN is refused too, since it fails every such comparison.
    if (!rate || !(*rate > 0))
        return std::nullopt;
    return rate;
}

} // namespace tb
