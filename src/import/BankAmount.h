// Amounts written in bank files: thousands separators, currency signs and blanks around them.
#pragma once

#include <string_view>

#include "ledger/Records.h"

namespace tb {

// How a text holding one separator, once, is read.
enum class LoneSeparator {
    Decimal,  // "1,234" is 1.23 and "1.234" is 1.23 (CSV and OFX files)
    QifComma, // a "," followed by three digits or more groups thousands: "1,234" is 1234
};

struct BankAmount {
    Amount magnitude = 0;
    bool negative = false;  // a "-" before the first digit
    bool hasDigits = false; // the text holds a number at all
};

// Reads the number of a bank file's amount text. Blanks (non-breaking ones too), currency signs
// and letters are passed over. When the text holds both "." and ",", the last separator is the
// decimal one and every other groups thousands; a separator written more than once groups
// thousands. The integer part and the first two decimals make the magnitude, (integer x 100 +
// decimals) x 0.01 in single precision, one decimal counting as tenths.
BankAmount ParseBankAmount(std::string_view text, LoneSeparator lone = LoneSeparator::Decimal);

} // namespace tb
