// The text form of amounts: validation of typed text, reading and printing.
#include "ledger/Amounts.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ledger/RecordText.h"

namespace tb {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this many cents the check below could not be made in a 64-bit integer; no float amount
// up there holds cents anyway.
constexpr double kMostCents = 1e15;

// True when the amount, stored as a float, still reads as the same number of cents.
bool HoldsToTheCent(double value) {
    if (!std::isfinite(value) || value * 100 > kMostCents)
        return false;
    const double stored = static_cast<float>(value);
    return std::llround(stored * 100) == std::llround(value * 100);
}

} // namespace

bool IsAmountSyntax(std::string_view utf8, const RegionalSettings& regional) {
    if (utf8.size() > static_cast<std::size_t>(kAmountTextLimit))
        return false;
    bool seenDecimal = false;
    for (char c : utf8) {
        if (IsDigit(c))
            continue;
        if (c != regional.decimalSymbol || seenDecimal)
            return false;
        seenDecimal = true;
    }
    return true;
}

bool IsAmountText(std::string_view utf8, const RegionalSettings& regional) {
    return IsAmountSyntax(utf8, regional) && ParseAmount(utf8, regional).has_value();
}

std::string WithDecimalSymbol(std::string_view text, const RegionalSettings& regional) {
    std::string out(text);
    for (char& c : out) {
        if (c == '.' || c == ',')
            c = regional.decimalSymbol;
    }
    return out;
}

std::optional<Amount> ParseAmount(std::string_view utf8, const RegionalSettings& regional) {
    std::string text = NarrowText(utf8);
    for (char& c : text) {
        if (c == regional.decimalSymbol)
            c = '.';
    }
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    bool negative = false;
    if (first != last && (*first == '-' || *first == '+')) {
        negative = *first == '-';
        ++first;
    }
    // Only decimal notation: no "inf", "nan" or hexadecimal amounts.
    if (first == last || !(IsDigit(*first) || *first == '.'))
        return Amount{0};
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    if (error != std::errc{})
        return Amount{0};
    if (!HoldsToTheCent(value))
        return std::nullopt;
    return static_cast<Amount>(negative ? -value : value);
}

std::string FormatAmount(Amount amount, const RegionalSettings& regional) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    std::string result = text;
    if (auto point = result.find('.'); point != std::string::npos)
        result[point] = regional.decimalSymbol;
    return result;
}

} // namespace tb
