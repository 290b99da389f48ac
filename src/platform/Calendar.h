// LedgerDate and its conversion to and from local calendar fields.
#pragma once

#include <cstdint>
#include <optional>

namespace tb {

// Local civil time as seconds since 1970-01-01 00:00, so a day is always 86,400 seconds.
using LedgerDate = std::uint32_t;

inline constexpr std::uint32_t kSecondsPerDay = 86400;

struct CalendarTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday (1970-01-01 was a Thursday)
};

CalendarTime ToCalendar(LedgerDate date);

// The date for the given fields (day-of-month overflow carries like mktime); nullopt when the
// result falls outside the 32-bit LedgerDate range.
std::optional<LedgerDate> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0);

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]" (also with a space) to a LedgerDate.
std::optional<LedgerDate> ParseIsoDate(const char* text);

// "YYYY-MM-DDTHH:MM:SS".
const char* FormatIsoDate(LedgerDate date, char (&buffer)[24]);

} // namespace tb
