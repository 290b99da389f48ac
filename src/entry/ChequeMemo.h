// Cheque numbers in the memo of an expense: the next number put in front of the memo, and the
// number a memo starts with, which becomes the mode's cheque counter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tb {

// The memo with the cheque number counter + 1 in front, cut to `limit` characters; nullopt when
// the memo already starts with that number. A memo that does not begin with a space gets one
// between the number and itself. The counter must not be negative.
std::optional<std::string> NumberedChequeMemo(const std::string& memo, std::int32_t counter,
                                              int limit);

// The integer a memo starts with as a C library's atoi reads it (leading blanks, optional sign,
// digits); 0 when there is none. Values beyond 64 bits saturate.
std::int64_t LeadingInteger(const std::string& memo);

// The number formed by the decimal digits the memo begins with (no blanks, no sign); nullopt when
// it does not begin with a digit or the number does not fit a cheque counter.
std::optional<std::int32_t> LeadingChequeNumber(const std::string& memo);

} // namespace tb
