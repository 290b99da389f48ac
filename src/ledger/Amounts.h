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

// How an amount looks as it is typed: at most kAmountTextLimit characters, digits and at most one
// decimal symbol; an empty text passes (amount fields accept it).
bool IsAmountSyntax(std::string_view utf8, const RegionalSettings& regional);
// The rule of every amount field: IsAmountSyntax, and a value ParseAmount takes.
bool IsAmountText(std::string_view utf8, const RegionalSettings& regional);
// Typed text with both decimal keys, "," and ".", read as the device's decimal symbol: a desktop
// user types either one, whatever the regional settings say.
std::string WithDecimalSymbol(std::string_view text, const RegionalSettings& regional);
// The longest leading decimal number of the text, the decimal symbol read as "."; 0 when the text
// holds no number. Nothing when the record's single precision cannot hold the number to the cent
// (its stored value, rounded to cents, would differ from the typed one, as 1234567.89 becomes
// 1234567.875), infinite and far too large numbers included: no field stores an amount a cent
// off or one that turns every balance into NaN. Independent of the C library's locale.
std::optional<Amount> ParseAmount(std::string_view utf8, const RegionalSettings& regional);
// Two decimals, a leading "-" when negative, no thousands separator, the regional decimal symbol.
std::string FormatAmount(Amount amount, const RegionalSettings& regional);

} // namespace tb
