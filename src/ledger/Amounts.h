// The text form of amounts in the device's regional format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

// Most characters an amount field takes.
inline constexpr int kAmountTextLimit = 10;
// The largest magnitude an amount field takes: up to it a float tells every cent from the next
// (its spacing is below a cent under 2^17), so what is stored prints back as what was typed.
inline constexpr double kLargestAmount = 131071.99;

// The rule of every amount field: at most kAmountTextLimit characters, digits and at most one
// decimal symbol, and a value ParseAmount takes; an empty text passes (amount fields accept it).
bool IsAmountText(std::string_view utf8, const RegionalSettings& regional);
// The longest leading decimal number of the text, the decimal symbol read as "."; 0 when the text
// holds no number. Nothing when the number is beyond kLargestAmount either way, so that no field
// can store an infinite or imprecise amount. Independent of the C library's locale.
std::optional<Amount> ParseAmount(std::string_view utf8, const RegionalSettings& regional);
// Two decimals, a leading "-" when negative, no thousands separator, the regional decimal symbol.
std::string FormatAmount(Amount amount, const RegionalSettings& regional);

} // namespace tb
