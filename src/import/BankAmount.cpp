// Amounts written in bank files.
#include "import/BankAmount.h"

#include <cstdint>
#include <string>

namespace tb {

namespace {

// Integer parts beyond this stop growing; no bank amount comes near it.
constexpr std::uint64_t kMaxIntegerPart = 999'999'999'999'999;
// No index below number.size() can equal this value, so the integer loop in ParseBankAmount then
// runs over the whole text.
constexpr std::size_t kNoSeparator = std::string::npos;
constexpr int kDecimalDigitsKept = 2;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// Position in the digits-and-separators text of the decimal separator, or kNoSeparator.
std::size_t DecimalSeparator(const std::string& number, LoneSeparator lone) {
    // `last` ends on the rightmost separator of either kind. In "1.234,56" both kinds occur, so
    // the comma at index 5 is the decimal one; "1.234.567" has two dots and no comma, so it has no
    // decimals.
    std::size_t dots = 0, commas = 0, last = kNoSeparator;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (!IsSeparator(number[i]))
            continue;
        (number[i] == '.' ? dots : commas) += 1;
        last = i;
    }
    if (dots > 0 && commas > 0)
        return last;
    if (dots + commas != 1)
        return kNoSeparator;
    // Only a lone comma gets this test: "1,23" has two digits after it and stays 1.23, "1,234" has
    // three and becomes 1234, while "1.234" is still cut to 1.23.
    if (lone == LoneSeparator::QifComma && number[last] == ',') {
        std::size_t digitsAfter = 0;
        for (std::size_t i = last + 1; i < number.size() && IsDigit(number[i]); ++i)
            ++digitsAfter;
        if (digitsAfter > static_cast<std::size_t>(kDecimalDigitsKept))
            return kNoSeparator;
    }
    return last;
}

} // namespace

// First reduces the text to digits and separators, then splits it at the decimal separator.
// "-1.234,5" sets negative and leaves "1.234,5", giving integer 1234 and cents 50, so 123450 x
// 0.01 = 1234.5. The sign stays in `negative`; the magnitude is not negative.
BankAmount ParseBankAmount(std::string_view text, LoneSeparator lone) {
    BankAmount amount;
    std::string number;
    for (char c : text) {
        if (IsDigit(c)) {
            amount.hasDigits = true;
        } else if (c == '-' && !amount.hasDigits) {
            amount.negative = true;
            continue;
        } else if (!IsSeparator(c)) {
            continue;
        }
        number += c;
    }
    const std::size_t decimal = DecimalSeparator(number, lone);
    std::uint64_t integer = 0;
    std::size_t i = 0;
    // The cap is applied after each digit, so neither the next step's times 10 nor the final times
    // 100 can overflow 64 bits.
    for (; i < number.size() && i != decimal; ++i) {
        if (IsDigit(number[i]))
            integer =
                std::min(integer * 10 + static_cast<unsigned>(number[i] - '0'), kMaxIntegerPart);
    }
    std::uint64_t cents = 0;
    if (decimal != kNoSeparator) {
        int kept = 0;
        for (i = decimal + 1; i < number.size() && IsDigit(number[i]) && kept < kDecimalDigitsKept;
             ++i, ++kept)
            cents = cents * 10 + static_cast<unsigned>(number[i] - '0');
        if (kept == 1)
            cents *= 10;
    }
    amount.magnitude = static_cast<Amount>(integer * 100 + cents) * 0.01f;
    return amount;
}

} // namespace tb
