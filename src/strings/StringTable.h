// The string table: every string id of the program with its English text (UTF-8).
#pragma once

#include <span>

namespace tb {

struct StringEntry {
    int id;
    const char* text;
};

// The text of a string id; an empty text for an unknown id.
const char* LoadString(int id);
// True when the id is in the table.
bool HasString(int id);
// Every entry, sorted by id, each id once.
std::span<const StringEntry> StringEntries();

// Shared vocabulary: "January" ... "December" and "Monday" ... "Sunday" are consecutive ids.
inline constexpr int kFirstMonthNameId = 32979;
inline constexpr int kFirstWeekdayNameId = 32971;
// The name of month 1..12; an empty text outside that range.
const char* MonthName(int month);
// The name of weekday 1..7, Monday 1 ... Sunday 7; an empty text outside that range.
const char* WeekdayName(int weekday);

} // namespace tb
