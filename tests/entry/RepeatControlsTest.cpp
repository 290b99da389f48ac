// The modify screen's repetition controls: what they show for each repetition and what each
// choice writes back into the record.
#include "entry/RepeatControls.h"

#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

// Checks the pure functions behind the repetition controls, with no screen or ledger involved.
// Series builds the record most cases start from, dated on a Wednesday the 17th so that weekday,
// month day and year day anchors cannot be confused. One group of tests reads a record into what
// the controls show, and the other turns a list entry or a chosen rule back into record fields.
// Both sides share the same numbering: list entries 1 to 11 are month counts, day lists start at
// entry 0 for anchor 1, and a yearly anchor is 32 * month + day.
OperationRecord Series(std::uint32_t repeatRule, std::int32_t repeatsLeft, std::int32_t anchor) {
    OperationRecord op{};
    op.date = Date(2004, 3, 17); // a Wednesday
    op.flags = kOpRepetitive;
    op.repeatRule = repeatRule;
    op.repeatsLeft = repeatsLeft;
    op.repeatAnchor = anchor;
    return op;
}

// The list appears for a monthly count it can hold, for monthly without end, for a series with no
// repetitions left and for an operation that does not repeat. Twelve months is one more than its
// highest count, so that case falls to the button. Day entries are the anchor less one: day 17
// gives entry 16 and weekday 7 gives entry 6. Anchor 40 fits no day and selects nothing.
TEST(ShapeRepeatControls, ListHoldsWhatFitsTheButtonNamesTheRestAndTheDayFollowsThePeriod) {
    using D = RepeatDay;
    const std::uint32_t forever = kRepeatIndefinitely;
    // Clearing the flags leaves a weekly rule, a count and an anchor in the record, which shows
    // that the flag decides and leftover fields are ignored.
    OperationRecord stopped = Series(kPeriodWeek, 3, 3);
    stopped.flags = 0;
    struct Case {
        const char* name;
        OperationRecord op;
        bool list;
        int entry;
        const char* button;
        D day;
        int dayEntry;
    } cases[] = {
        {"5 monthly", Series(kPeriodMonth, 5, 17), true, 5, "5 * month(s)", D::MonthDay, 16},
        {"monthly forever", Series(kPeriodMonth | forever, 0, 1), true, 12, "Every month(s)",
         D::MonthDay, 0},
        {"12 monthly", Series(kPeriodMonth, 12, 31), false, 0, "12 * month(s)", D::MonthDay, 30},
        {"2 months forever", Series(kPeriodTwoMonths | forever, 0, 5), false, 0, "Every 2 month(s)",
         D::MonthDay, 4},
        {"6 months x 2", Series(kPeriodSixMonths, 2, 9), false, 0, "2 * 6 month(s)", D::MonthDay,
         8},
        {"weekly x 4", Series(kPeriodWeek, 4, 3), false, 0, "4 * week(s)", D::Weekday, 2},
        {"weekly, none left", Series(kPeriodWeek, 0, 7), true, 0, "0 * week(s)", D::Weekday, 6},
        {"yearly", Series(kPeriodYear, 3, 32 * 3 + 15), false, 0, "3 * year(s)", D::YearDay,
         kNoSelection},
        {"daily", Series(kPeriodDay, 10, 0), false, 0, "10 * day(s)", D::None, kNoSelection},
        {"no next date", Series(kPeriodNoNextDate, 2, 4), false, 0, "", D::None, kNoSelection},
        {"anchor outside the days", Series(kPeriodMonth, 3, 40), true, 3, "3 * month(s)",
         D::MonthDay, kNoSelection},
        {"no longer repeating", stopped, true, 0, "", D::None, kNoSelection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RepeatControlsShape shape = ShapeRepeatControls(c.op);
        EXPECT_EQ(shape.listShown, c.list);
        EXPECT_EQ(shape.buttonShown, !c.list);
        // The entry matters only while the list is shown; the 0 in the button cases is a filler
        // and is not checked. The button text is compared even when the button is hidden.
        if (c.list) {
            EXPECT_EQ(shape.listEntry, c.entry);
        }
        EXPECT_EQ(shape.buttonText, c.button);
        EXPECT_EQ(shape.day, c.day);
        EXPECT_EQ(shape.dayEntry, c.dayEntry);
    }
}

TEST(RepeatDayItems, MonthDaysEndWithLastDayAndWeekdaysStartOnMonday) {
    const std::vector<std::string> days = RepeatDayItems(RepeatDay::MonthDay);
    // Stops the test before the indexing below if the list is too short. Entry 30 stands for day
    // 31, hence "Last day" and not "31".
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days[0], "1");
    EXPECT_EQ(days[29], "30");
    EXPECT_EQ(days[30], "Last day");
    const std::vector<std::string> weekdays = RepeatDayItems(RepeatDay::Weekday);
    ASSERT_EQ(weekdays.size(), 7u);
    EXPECT_EQ(weekdays.front(), "Monday");
    EXPECT_EQ(weekdays.back(), "Sunday");
    // A yearly series takes its day from a date picker, so it has no list items.
    EXPECT_TRUE(RepeatDayItems(RepeatDay::YearDay).empty());
}

// The name reads as "NO", eleven month counts, "Indefinitely" and "Other...". The index of a count
// equals the count itself, which ApplyRepeatEntry depends on.
TEST(RepeatListItems, NoElevenMonthCountsIndefinitelyAndOther) {
    const std::vector<std::string> items = RepeatListItems();
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items[0], "NO");
    EXPECT_EQ(items[1], "1 month(s)");
    EXPECT_EQ(items[11], "11 month(s)");
    EXPECT_EQ(items[12], "Indefinitely");
    EXPECT_EQ(items[13], "Other...");
}

TEST(YearlyAnchorDate, ShowsTheAnchorsDayAndMonthInTheYearGiven) {
    EXPECT_EQ(YearlyAnchorDate(2004, 32 * 3 + 15), Date(2004, 3, 15));
    EXPECT_EQ(YearlyAnchorDate(2004, 32 * 2 + 29), Date(2004, 2, 29));
    // The day is cut to the month's length: 32 * 2 + 29 means 29 February, and 2003 has only 28
    // days.
    EXPECT_EQ(YearlyAnchorDate(2003, 32 * 2 + 29), Date(2003, 2, 28));
    // Out-of-range parts are pulled to the nearest valid value: month 0 and day 0 become 1
    // January, and month 13 becomes December.
    EXPECT_EQ(YearlyAnchorDate(2004, 0), Date(2004, 1, 1));
    EXPECT_EQ(YearlyAnchorDate(2004, 32 * 13 + 31), Date(2004, 12, 31));
}

TEST(AnchorFromControls, YearlyPickerDailyZeroOrTheDayListsEntry) {
    const LedgerDate picked = Date(2004, 3, 15);
    // The yearly rule ignores the list entry 4 and takes 15 March from the picker: 32 * 3 + 15 =
    // 111.
    EXPECT_EQ(AnchorFromControls(kPeriodYear, 4, picked, 7), 32 * 3 + 15);
    EXPECT_EQ(AnchorFromControls(kPeriodDay, 4, picked, 7), 0);
    EXPECT_EQ(AnchorFromControls(kPeriodMonth, 30, picked, 7), 31); // "Last day"
    EXPECT_EQ(AnchorFromControls(kPeriodWeek, 0, picked, 7), 1);    // Monday
    // With nothing selected in the day list, the anchor passed as the last argument is kept.
    EXPECT_EQ(AnchorFromControls(kPeriodThreeMonths, kNoSelection, picked, 7), 7);
}

// A monthly series keeps its own anchor when the count changes, so day 31 survives. Any other
// period here becomes monthly on the day of the operation's date: the yearly anchor 111 means 15
// March, yet the new anchor is 17. "NO" clears the flag and the count but leaves rule and anchor
// in the record.
TEST(ApplyRepeatEntry, RestartsAsAMonthlySeriesOrEndsIt) {
    struct Case {
        const char* name;
        OperationRecord before;
        int entry;
        bool repetitive;
        std::uint32_t rule;
        std::int32_t left;
        std::int32_t anchor;
    } cases[] = {
        {"NO ends the series", Series(kPeriodMonth, 5, 17), 0, false, kPeriodMonth, 0, 17},
        {"count on a monthly keeps its day", Series(kPeriodMonth, 5, 31), 3, true, kPeriodMonth, 3,
         31},
        {"indefinitely", Series(kPeriodMonth, 5, 31), 12, true, kPeriodMonth | kRepeatIndefinitely,
         0, 31},
        {"weekly becomes monthly on the date's day", Series(kPeriodWeek, 4, 3), 2, true,
         kPeriodMonth, 2, 17},
        {"yearly forever becomes monthly", Series(kPeriodYear | kRepeatIndefinitely, 0, 111), 6,
         true, kPeriodMonth, 6, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OperationRecord op = c.before;
        ApplyRepeatEntry(op, c.entry);
        EXPECT_EQ((op.flags & kOpRepetitive) != 0, c.repetitive);
        EXPECT_EQ(op.repeatRule, c.rule);
        EXPECT_EQ(op.repeatsLeft, c.left);
        EXPECT_EQ(op.repeatAnchor, c.anchor);
    }

    // After "NO" the series no longer has a day of its own: a new count starts from the date's.
    OperationRecord weekly = Series(kPeriodWeek, 4, 3);
    ApplyRepeatEntry(weekly, 0);
    ApplyRepeatEntry(weekly, 4);
    EXPECT_EQ(weekly.repeatAnchor, 17);
}

TEST(ApplyRepeatChoice, TakesRuleAndCountWithTheAnchorOfThePeriod) {
    // One record goes through all three choices in turn, so each starts from what the previous one
    // left.
    OperationRecord op = Series(kPeriodMonth, 0, 17);
    ApplyRepeatChoice(op, kPeriodWeek, 4);
    EXPECT_EQ(op.repeatRule, kPeriodWeek);
    EXPECT_EQ(op.repeatsLeft, 4);
    EXPECT_EQ(op.repeatAnchor, 3); // Wednesday
    EXPECT_TRUE(op.flags & kOpRepetitive);

    ApplyRepeatChoice(op, kPeriodYear | kRepeatIndefinitely, 0);
    // The date is 17 March, so the anchor is 32 * 3 + 17 = 113. The flag stays set with a count of
    // 0 because the rule is indefinite.
    EXPECT_EQ(op.repeatAnchor, 32 * 3 + 17);
    EXPECT_TRUE(op.flags & kOpRepetitive);

    // No repetition and no end: the operation repeats no more, as "NO" does.
    ApplyRepeatChoice(op, kPeriodDay, 0);
    EXPECT_FALSE(op.flags & kOpRepetitive);
}

} // namespace
} // namespace tb::testing
