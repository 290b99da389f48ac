// Regional settings from localeconv and nl_langinfo(D_FMT), overridable in the registry file.
#include "platform/RegionalSettings.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

#include "platform/Registry.h"

namespace tb {

// Settles the regional settings in layers, each overriding the one before: the struct's defaults,
// the C library's locale, then the registry. The date format is scanned for its day, month and
// year conversions, whose sequence gives the order, and for the literal that follows the first of
// them. A layer that says nothing usable leaves the earlier values standing.
RegionalSettings ApplyDateFormat(RegionalSettings settings, const std::string& format) {
    std::string expanded = format;
    if (expanded == "%D")
        expanded = "%m/%d/%y";
    else if (expanded == "%F")
        expanded = "%Y-%m-%d";
    std::string fields;
    char separator = 0;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        char c = expanded[i];
        if (c == '%' && i + 1 < expanded.size()) {
            char f = expanded[++i];
            if (f == 'd' || f == 'e')
                fields += 'd';
            else if (f == 'm')
                fields += 'm';
            else if (f == 'y' || f == 'Y')
                fields += 'y';
        } else if (!separator && !fields.empty()) {
            // Only the first literal after a field counts: "%d. %m. %Y" gives '.', and the space
            // after it is ignored.
            separator = c;
        }
    }
    // Any other sequence, such as "my" from "%m/%Y", returns the settings untouched, separator
    // included.
    if (fields == "mdy")
        settings.dateOrder = kDateOrderMonthDayYear;
    else if (fields == "dmy")
        settings.dateOrder = kDateOrderDayMonthYear;
    else if (fields == "ymd")
        settings.dateOrder = kDateOrderYearMonthDay;
    else
        return settings;
    if (separator)
        settings.dateSeparator = separator;
    return settings;
}

RegionalSettings ReadRegionalSettings(Registry& registry) {
    RegionalSettings settings;
    // A null argument only queries the locale. In the C locale the struct's defaults stay; its
    // date format would otherwise put the month first.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (numeric && std::strcmp(numeric, "C") != 0 && std::strcmp(numeric, "POSIX") != 0) {
        const lconv* conv = std::localeconv();
        if (conv && conv->decimal_point && conv->decimal_point[0])
            settings.decimalSymbol = conv->decimal_point[0];
    }
    const char* time = std::setlocale(LC_TIME, nullptr);
    if (time && std::strcmp(time, "C") != 0 && std::strcmp(time, "POSIX") != 0)
        settings = ApplyDateFormat(settings, nl_langinfo(D_FMT));

    // A missing or empty value keeps what the field already holds.
    auto first = [&](const char* name, char& field) {
        auto value = registry.ReadString(kInternationalKey, name);
        if (value && !value->empty())
            field = (*value)[0];
    };
    first(kDecimalValue, settings.decimalSymbol);
    first(kDateSeparatorValue, settings.dateSeparator);
    first(kDateOrderValue, settings.dateOrder);
    return settings;
}

} // namespace tb
