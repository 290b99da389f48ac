// Dates written in bank files: numbers of a date text, years, month names, and the staged date.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Calendar.h"

namespace tb {

inline constexpr int kStagedHour = 12; // staged operations are dated at noon of their day

// A number read at the start of a date part: blanks first, then up to nine digits.
struct DateNumber {
    int value = 0;
    int digits = 0; // 0: the part holds no number
};
DateNumber ReadDateNumber(std::string_view part);

// The year of a date written with the given number of digits: four-digit (and longer) years are
// taken as written; a year of one or two digits is the year of the current century unless that
// is more than 20 years after the current year, else the year of the previous century.
int ExpandYear(int written, int digits, int currentYear);

// 1 to 12 for "jan" .. "dec" in the first three characters (compared exactly), else 0.
int MonthFromName(std::string_view text);

// Noon of the given day; nullopt for a month or day out of range or a date outside LedgerDate.
std::optional<LedgerDate> StagedDate(int year, int month, int day);

} // namespace tb
