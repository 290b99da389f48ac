// The modify screen's repetition controls and the repetition fields they write.
#include "entry/RepeatControls.h"

#include <algorithm>

#include "entry/MainForm.h"
#include "ledger/LedgerCalendar.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Converts between the repetition fields of an OperationRecord and the state of the modify
// screen's controls, in both directions. ShapeRepeatControls reads the flag, rule, count and
// anchor and decides whether the list or the button names the repetition and which day entry is
// selected. On the way back, AnchorFromControls turns the day control into an anchor, while
// ApplyRepeatEntry and ApplyRepeatChoice rewrite the record itself. Both directions rely on list
// positions: an anchor is its day entry plus 1, and a count of months equals its entry in the
// repetition list.
constexpr int kNumberedDays = 30;
constexpr int kLastDayAnchor = 31;
constexpr int kWeekdays = 7;

RepeatDay DayOf(std::uint32_t periodCode) {
    if (periodCode == kPeriodYear)
        return RepeatDay::YearDay;
    if (periodCode == kPeriodWeek)
        return RepeatDay::Weekday;
    if (MonthStep(periodCode) != 0)
        return RepeatDay::MonthDay;
    return RepeatDay::None;
}

// The day list's entry of an anchor; none when the anchor is not in the list.
int DayEntryOf(RepeatDay day, std::int32_t anchor) {
    const int last = day == RepeatDay::MonthDay  ? kLastDayAnchor
                     : day == RepeatDay::Weekday ? kWeekdays
                                                 : 0;
    // For the yearly and daily cases last is 0, so no anchor passes and the day list stays without
    // selection.
    if (anchor < 1 || anchor > last)
        return kNoSelection;
    return anchor - 1;
}

bool IsRepetitive(const OperationRecord& operation) {
    return (operation.flags & kOpRepetitive) != 0;
}

} // namespace

std::vector<std::string> RepeatListItems() {
    std::vector<std::string> items{LoadString(kNoText)};
    // The item for N months lands at index N because "NO" takes index 0; ApplyRepeatEntry uses the
    // index directly as the count.
    for (int months = 1; months <= kRepeatEntryLastCount; ++months)
        items.push_back(std::to_string(months) + " " + LoadString(kMonthsText));
    items.push_back(LoadString(kIndefinitelyText));
    items.push_back(LoadString(kOtherText));
    return items;
}

RepeatControlsShape ShapeRepeatControls(const OperationRecord& operation) {
    RepeatControlsShape shape;
    if (!IsRepetitive(operation))
        return shape; // "NO" in the list, no day
    const std::uint32_t rule = operation.repeatRule;
    const std::int32_t count = operation.repeatsLeft;
    shape.listShown = RepeatFitsList(rule, count);
    shape.listEntry = shape.listShown ? RepeatListEntry(rule, count) : kRepeatEntryNone;
    shape.buttonShown = !shape.listShown;
    shape.buttonText = RepeatText(count, rule);
    shape.day = DayOf(rule & kPeriodMask);
    shape.dayEntry = DayEntryOf(shape.day, operation.repeatAnchor);
    return shape;
}

std::vector<std::string> RepeatDayItems(RepeatDay day) {
    std::vector<std::string> items;
    if (day == RepeatDay::MonthDay) {
        for (int d = 1; d <= kNumberedDays; ++d)
            items.push_back(std::to_string(d));
        // This item has index 30, so AnchorFromControls makes it anchor 31, which DayEntryOf maps
        // back to 30.
        items.push_back(LoadString(kLastDayText));
    } else if (day == RepeatDay::Weekday) {
        for (int d = 1; d <= kWeekdays; ++d)
            items.push_back(WeekdayName(d));
    }
    return items;
}

LedgerDate YearlyAnchorDate(int year, std::int32_t anchor) {
    const int month = std::clamp(anchor / kYearlyAnchorMonthFactor, 1, kMonthsPerYear);
    // The day is limited by the month just computed: anchor 94 is month 2, day 30, and becomes 28
    // or 29 February. Anchor 0 gives 1 January.
    const int day = std::clamp(anchor % kYearlyAnchorMonthFactor, 1, DaysInMonth(year, month));
    LedgerDate date = 0;
    (void)MidnightOf(year, month, day, date);
    return date;
}

std::int32_t AnchorFromControls(std::uint32_t periodCode, int dayEntry, LedgerDate yearDay,
                                std::int32_t current) {
    if (periodCode == kPeriodYear) {
        const CivilDate civil = CivilDateOf(yearDay);
        // 15 March gives 15 + 32 × 3 = 111, and YearlyAnchorDate gets back 111 / 32 = 3 and 111 %
        // 32 = 15. A day never reaches 32, so the two parts cannot mix.
        return civil.day + kYearlyAnchorMonthFactor * civil.month;
    }
    if (periodCode == kPeriodDay)
        return 0;
    return dayEntry >= 0 ? dayEntry + 1 : current;
}

void ApplyRepeatEntry(OperationRecord& operation, int entry) {
    // The day chosen for a monthly series stays; any other day becomes the date's day.
    const bool keepsDay =
        IsRepetitive(operation) && (operation.repeatRule & kPeriodMask) == kPeriodMonth;
    // keepsDay must be worked out before this point, since the rule bits and the flag it reads are
    // overwritten from here on.
    operation.repeatsLeft = 0;
    operation.repeatRule &= ~kRepeatChoiceBits;
    operation.flags |= kOpRepetitive;
    if (entry <= kRepeatEntryNone) {
        operation.flags &= static_cast<std::uint8_t>(~kOpRepetitive);
        return;
    }
    if (entry == kRepeatEntryIndefinitely)
        operation.repeatRule |= kRepeatIndefinitely;
    else
        operation.repeatsLeft = std::min(entry, kRepeatEntryLastCount);
    if (!keepsDay)
        operation.repeatAnchor = RepeatAnchor(operation.date, kPeriodMonth);
}

void ApplyRepeatChoice(OperationRecord& operation, std::uint32_t repeatRule, std::int32_t count) {
    operation.repeatRule = repeatRule;
    operation.repeatsLeft = count;
    // Unlike ApplyRepeatEntry, this takes the anchor from the record's date even when the series
    // was already monthly.
    operation.repeatAnchor = RepeatAnchor(operation.date, repeatRule & kPeriodMask);
    if (count != 0 || (repeatRule & kRepeatIndefinitely))
        operation.flags |= kOpRepetitive;
    else
        operation.flags &= static_cast<std::uint8_t>(~kOpRepetitive);
}

} // namespace tb
