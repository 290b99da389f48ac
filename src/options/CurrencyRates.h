// What the currency rates screen computes: the text of a rate and the rate a typed text stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

// Rates show five decimals.
inline constexpr int kRateDecimals = 5;

// "%.5f" with the regional decimal symbol, whatever the C library's locale.
std::string RateText(Amount perEuro, const RegionalSettings& regional);
// Euro-zone rows keep their fixed rate.
bool IsRateEditable(const CurrencyRecord& currency);
// The rate the row stores when it is left with this text: nothing for a euro-zone row, an empty
// text, or a text that is not a rate above 0 (0 and negative rates would stop or turn round every
// conversion).
std::optional<Amount> RateToStore(const CurrencyRecord& currency, std::string_view text,
                                  const RegionalSettings& regional);

} // namespace tb
