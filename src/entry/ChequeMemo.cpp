// Cheque numbering of the memo field.
#include "entry/ChequeMemo.h"

#include <limits>

#include "platform/Control.h"

namespace tb {

namespace {

// Puts the next cheque number in front of a memo and reads back the number a memo starts with.
// NumberedChequeMemo uses the lenient LeadingInteger to see whether the number is already there,
// while LeadingChequeNumber is strict and yields only values that fit the 32-bit counter.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Below this bound, value * 10 + 9 still fits 64 bits; from it on, LeadingInteger skips further
// digits.
constexpr std::int64_t kSaturation = std::numeric_limits<std::int64_t>::max() / 10 - 10;

} // namespace

std::int64_t LeadingInteger(const std::string& memo) {
    std::size_t at = 0;
    while (at < memo.size() && IsBlank(memo[at]))
        ++at;
    bool negative = false;
    if (at < memo.size() && (memo[at] == '+' || memo[at] == '-'))
        negative = memo[at++] == '-';
    std::int64_t value = 0;
    for (; at < memo.size() && IsDigit(memo[at]); ++at) {
        if (value < kSaturation)
            value = value * 10 + (memo[at] - '0');
    }
    return negative ? -value : value;
}

// Counter 41 turns "Loyer" into "42 Loyer" and leaves "42 Loyer" alone. A counter of -1 would make
// next 0, which is also what LeadingInteger gives for a memo without a number.
std::optional<std::string> NumberedChequeMemo(const std::string& memo, std::int32_t counter,
                                              int limit) {
    // Computed in 64 bits so the largest counter still gives its successor.
    const std::int64_t next = static_cast<std::int64_t>(counter) + 1;
    std::string number = std::to_string(next);
    if (memo.empty())
        return FirstCharacters(number, limit);
    if (LeadingInteger(memo) == next)
        return std::nullopt;
    std::string rest = memo.front() == ' ' ? memo : " " + memo;
    return FirstCharacters(number + rest, limit);
}

std::optional<std::int32_t> LeadingChequeNumber(const std::string& memo) {
    if (memo.empty() || !IsDigit(memo.front()))
        return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t at = 0; at < memo.size() && IsDigit(memo[at]); ++at) {
        value = value * 10 + (memo[at] - '0');
        // Checked after each digit, so value cannot overflow: 2147483647 passes, 2147483648 gives
        // nullopt.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace tb
