// Calendar conversions: LedgerDate counts local civil time, so UTC arithmetic (timegm) applies.
#include "platform/Calendar.h"

#include <cstdio>
#include <ctime>

namespace tb {

// No zone shift is applied on the way; 86400 gives 2 January 1970, 00:00, weekday 5. The additions
// undo the C library's years since 1900 and months counted from 0.
CalendarTime ToCalendar(LedgerDate date) {
    std::time_t t = static_cast<std::time_t>(date);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return CalendarTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                        tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

std::optional<LedgerDate> FromCalendar(int year, int month, int day, int hour, int minute,
                                       int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    std::time_t t = timegm(&tm);
    // A time before 1970 is negative, and so is timegm's failure value -1, so one test refuses
    // both.
    if (t < 0 || t > static_cast<std::time_t>(UINT32_MAX))
        return std::nullopt;
    return static_cast<LedgerDate>(t);
}

std::optional<LedgerDate> ParseIsoDate(const char* text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    // The count tells how far the text got: 3 is a date alone, 6 adds hour and minute, 7 the
    // seconds.
    int n = std::sscanf(text, "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s);
    if (n < 3 || mo < 1 || mo > 12 || d < 1 || d > 31)
        return std::nullopt;
    if (n > 3 && sep != 'T' && sep != ' ')
        return std::nullopt;
    if (n == 4 || n == 5 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // 2023-02-31 passes the range checks above but carries over to 3 March; reading the day back
    // gives 3, not 31, and the text is refused.
    auto date = FromCalendar(y, mo, d, h, mi, s);
    if (!date || ToCalendar(*date).day != d)
        return std::nullopt;
    return date;
}

const char* FormatIsoDate(LedgerDate date, char (&buffer)[24]) {
    CalendarTime c = ToCalendar(date);
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return buffer;
}

} // namespace tb
