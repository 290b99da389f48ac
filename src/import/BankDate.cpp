// Dates written in bank files.
#include "import/BankDate.h"

#include "ledger/LedgerCalendar.h"

namespace tb {

namespace {

// Overview aside, nine digits give at most 999,999,999.
constexpr int kMaxDateDigits = 9; // keeps the value inside an int
constexpr int kYearsPerCentury = 100;
constexpr int kTwoDigitYearDigits = 2;
constexpr int kMaxYearsAhead = 20;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr const char* kMonthNames[kMonthsPerYear] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                     "jul", "aug", "sep", "oct", "nov", "dec"};

} // namespace

// Digits past the ninth are skipped without being counted, and the first other character ends the
// number, so "2024 10:30" reads as 2024.
DateNumber ReadDateNumber(std::string_view part) {
    DateNumber number;
    std::size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t'))
        ++i;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        if (number.digits == kMaxDateDigits)
            continue;
        number.value = number.value * 10 + (part[i] - '0');
        ++number.digits;
    }
    return number;
}

// With 2024 as the current year, 44 becomes 2044, exactly 20 years ahead and kept, while 45
// becomes 2045 and falls back to 1945.
int ExpandYear(int written, int digits, int currentYear) {
    if (digits > kTwoDigitYearDigits)
        return written;
    const int century = currentYear - currentYear % kYearsPerCentury;
    const int year = century + written % kYearsPerCentury;
    return year - currentYear > kMaxYearsAhead ? year - kYearsPerCentury : year;
}

int MonthFromName(std::string_view text) {
    if (text.size() < 3)
        return 0;
    for (int month = 0; month < kMonthsPerYear; ++month) {
        if (text.substr(0, 3) == kMonthNames[month])
            return month + 1;
    }
    return 0;
}

std::optional<LedgerDate> StagedDate(int year, int month, int day) {
    // The month is tested first so that DaysInMonth is asked only about months 1 to 12.
    if (month < 1 || month > kMonthsPerYear || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    LedgerDate midnight = 0;
    const std::uint32_t noon = kStagedHour * kSecondsPerHour;
    // Noon is subtracted from the last date instead of added to midnight, so the sum is formed
    // only once it is known to fit.
    if (!MidnightOf(year, month, day, midnight) || midnight > kLastLedgerDate - noon)
        return std::nullopt;
    return midnight + noon;
}

} // namespace tb
