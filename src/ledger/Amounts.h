// The text form of amounts in the device's regional format.
#pragma once

#include <string>
#include <string_view>

#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

// Digits and at most one decimal symbol; an empty text passes (amount fields accept it).
bool IsAmountText(std::string_view utf8, const RegionalSettings& regional);
// The longest leading decimal number of the text, the decimal symbol read as "."; 0 when the text
// holds no number. Independent of the C library's locale.
Amount ParseAmount(std::string_view utf8, const RegionalSettings& regional);
// Two decimals, a leading "-" when negative, no thousands separator, the regional decimal symbol.
std::string FormatAmount(Amount amount, const RegionalSettings& regional);

} // namespace tb
