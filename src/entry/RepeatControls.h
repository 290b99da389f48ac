// The repetition controls of the modify screen: what they show for a record's repetition, and the
// repetition fields each choice writes back into the record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/Records.h"
#include "platform/Control.h"

namespace tb {

// The 14 entries of the repetition list: "NO", "1 month(s)" to "11 month(s)", "Indefinitely" and
// "Other...".
std::vector<std::string> RepeatListItems();

// How the day of a series is chosen: none (daily), a day of the month, a weekday, or a day and
// month in the yearly picker.
enum class RepeatDay { None, MonthDay, Weekday, YearDay };

struct RepeatControlsShape {
    bool listShown = true; // the repetition list, when it holds the repetition
    int listEntry = 0;
    bool buttonShown = false; // else the button that names it
    std::string buttonText;
    RepeatDay day = RepeatDay::None;
    int dayEntry = kNoSelection; // the day list's entry of the anchor (month days and weekdays)
};

// The controls of a record's repetition. The list holds no repetition, 1 to 11 monthly ones and
// monthly indefinitely; the button names the others. Monthly periods choose a day of the month
// ("Last day" is 31), weekly ones a weekday, yearly ones a day and month; a record that does not
// repeat, a daily series and a period without next date choose no day.
RepeatControlsShape ShapeRepeatControls(const OperationRecord& operation);

// The entries of the day list for a way of choosing the day: "1" to "30" and "Last day", or the
// weekdays from Monday; none for the others.
std::vector<std::string> RepeatDayItems(RepeatDay day);

// The yearly picker's day: month anchor / 32 and day anchor % 32 of `year`, brought into the
// calendar (months into 1..12, days into the month).
LedgerDate YearlyAnchorDate(int year, std::int32_t anchor);

// The anchor the controls give at OK: day + 32 × month of the yearly picker, 0 for a daily series,
// else the day list's entry + 1; `current` when the day list has no selection.
std::int32_t AnchorFromControls(std::uint32_t periodCode, int dayEntry, LedgerDate yearDay,
                                std::int32_t current);

// An entry 0 to 12 of the repetition list: the series restarts as a monthly one with no count;
// "NO" (0) makes the operation stop repeating, 1 to 11 repeat that many times more, 12 repeat
// indefinitely. Only a series that was monthly keeps its day; the others take the date's day.
void ApplyRepeatEntry(OperationRecord& operation, int entry);

// A repetition chosen on the repetition screen: its rule and count, and the anchor of its period.
// A count of 0 that is not indefinite repeats no more, as "NO" does.
void ApplyRepeatChoice(OperationRecord& operation, std::uint32_t repeatRule, std::int32_t count);

} // namespace tb
