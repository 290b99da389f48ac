// Regional settings: decimal symbol, short-date separator and short-date order.
#pragma once

#include <string>

namespace tb {

class Registry;

inline constexpr char kDateOrderMonthDayYear = '0';
inline constexpr char kDateOrderDayMonthYear = '1';
inline constexpr char kDateOrderYearMonthDay = '2';

struct RegionalSettings {
    char decimalSymbol = '.';
    char dateSeparator = '/';
    char dateOrder = kDateOrderDayMonthYear;
};

// Registry key and values that override what the locale says (first character of each).
inline constexpr const char* kInternationalKey = "Control Panel\\International";
inline constexpr const char* kDecimalValue = "sDecimal";
inline constexpr const char* kDateSeparatorValue = "sDate";
inline constexpr const char* kDateOrderValue = "iDate";

// Reads a strftime date format such as "%d/%m/%Y" into separator and order.
RegionalSettings ApplyDateFormat(RegionalSettings settings, const std::string& format);

// From the C library's current locale (the defaults in the C locale), then the registry overrides.
RegionalSettings ReadRegionalSettings(Registry& registry);

} // namespace tb
