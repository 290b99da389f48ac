// Calendar arithmetic: month steps with clamping, history window, effective dates, date and
// repetition texts, and walks that end at the edge of the date range.
#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::Date;

// Builds a zeroed record with just the four fields that decide a repetition. firstDate stays 0, so
// the steps below can start only from the record's own date. The default of five repetitions keeps
// the count from deciding cases that are about something else.
OperationRecord Series(LedgerDate date, std::uint32_t repeatRule, std::int32_t repeatsLeft = 5) {
    OperationRecord op{};
    op.date = date;
    op.flags = kOpRepetitive;
    op.repeatRule = repeatRule;
    op.repeatsLeft = repeatsLeft;
    return op;
}

// next is checked even when hasNext is false. It then holds the operation's own date, which is
// what NextOccurrence hands back when there is no further step.
struct StepCase {
    const char* name;
    OperationRecord op;
    bool hasNext;
    LedgerDate next;
};

// A month step keeps the day number and cuts it to the length of the target month: 31 January 2004
// gives 29 February. The next step starts from the cut day, so 29 February gives 29 March and not
// 31 March. Day steps keep the time of day (10:00 stays 10:00), while a month step lands on
// midnight.
TEST(LedgerCalendar, NextOccurrenceStepsAndClampsTheDay) {
    // This bit is combined with a period and makes the repetition count irrelevant: a monthly rule
    // with 0 left still steps from 5 March to 5 April. Without it, a count of 0 or -1 ends the
    // series.
    const std::uint32_t forever = kRepeatIndefinitely;
    OperationRecord notRepetitive = Series(Date(2004, 3, 5), kPeriodMonth);
    // The period and the count stay valid, so the missing flag alone must be what stops the step.
    notRepetitive.flags = 0;
    const StepCase cases[] = {
        {"31 Jan leap", Series(Date(2004, 1, 31), kPeriodMonth), true, Date(2004, 2, 29)},
        {"31 Jan common", Series(Date(2003, 1, 31), kPeriodMonth), true, Date(2003, 2, 28)},
        {"clamp kept", Series(Date(2004, 2, 29), kPeriodMonth), true, Date(2004, 3, 29)},
        {"31 Mar", Series(Date(2004, 3, 31), kPeriodMonth), true, Date(2004, 4, 30)},
        {"December", Series(Date(2004, 12, 15), kPeriodMonth), true, Date(2005, 1, 15)},
        {"yearly 29 Feb", Series(Date(2004, 2, 29), kPeriodYear), true, Date(2005, 2, 28)},
        {"yearly", Series(Date(2003, 5, 10), kPeriodYear), true, Date(2004, 5, 10)},
        {"3 months to leap", Series(Date(2003, 11, 30), kPeriodThreeMonths), true,
         Date(2004, 2, 29)},
        {"3 months to common", Series(Date(2004, 11, 30), kPeriodThreeMonths), true,
         Date(2005, 2, 28)},
        {"2 months", Series(Date(2004, 12, 31), kPeriodTwoMonths), true, Date(2005, 2, 28)},
        {"4 months", Series(Date(2004, 10, 31), kPeriodFourMonths), true, Date(2005, 2, 28)},
        {"6 months", Series(Date(2004, 8, 31), kPeriodSixMonths), true, Date(2005, 2, 28)},
        {"2100 is no leap year", Series(Date(2100, 1, 31), kPeriodMonth), true, Date(2100, 2, 28)},
        {"day", Series(Date(2004, 2, 28, 10), kPeriodDay), true, Date(2004, 2, 29, 10)},
        {"week", Series(Date(2004, 2, 26), kPeriodWeek), true, Date(2004, 3, 4)},
        {"month from a time of day", Series(Date(2004, 3, 5, 10), kPeriodMonth), true,
         Date(2004, 4, 5)},
        {"no next date", Series(Date(2004, 3, 5), kPeriodNoNextDate), false, Date(2004, 3, 5)},
        {"no next date forever", Series(Date(2004, 3, 5), 15 | forever), false, Date(2004, 3, 5)},
        {"not repetitive", notRepetitive, false, Date(2004, 3, 5)},
        {"none left", Series(Date(2004, 3, 5), kPeriodMonth, 0), false, Date(2004, 3, 5)},
        {"none left forever", Series(Date(2004, 3, 5), kPeriodMonth | forever, 0), true,
         Date(2004, 4, 5)},
        {"negative count", Series(Date(2004, 3, 5), kPeriodMonth, -1), false, Date(2004, 3, 5)},
        {"day past the range", Series(Date(2106, 2, 7), kPeriodDay | forever), false,
         Date(2106, 2, 7)},
        {"week past the range", Series(Date(2106, 2, 1), kPeriodWeek | forever), false,
         Date(2106, 2, 1)},
        {"month past the range", Series(Date(2106, 1, 15), kPeriodMonth | forever), false,
         Date(2106, 1, 15)},
        {"year past the range", Series(Date(2105, 6, 1), kPeriodYear | forever), false,
         Date(2105, 6, 1)},
    };
    for (const StepCase& c : cases) {
        // No case expects 1, so a call that returns the right answer but leaves the output
        // unwritten still fails the second check.
        LedgerDate next = 1;
        EXPECT_EQ(NextOccurrence(c.op, next), c.hasNext) << c.name;
        EXPECT_EQ(next, c.next) << c.name;
    }
}

// Without a count to run down, only the end of the date range can stop this series. The step after
// 7 February 2106 must be refused and must not wrap round to an early date.
TEST(LedgerCalendar, WalkingAnIndefiniteDailySeriesEndsAtTheRangeEnd) {
    OperationRecord op = Series(Date(2106, 1, 1), kPeriodDay | kRepeatIndefinitely);
    int steps = 0;
    // The date moves only after a successful step, so op.date ends as the last date reached and
    // steps counts the successful ones. The limit of 100 keeps a series that never ends from
    // hanging the test.
    for (LedgerDate next = 0; NextOccurrence(op, next) && steps < 100; ++steps)
        op.date = next;
    // 30 steps cover 2 to 31 January and 7 more cover 1 to 7 February.
    EXPECT_EQ(steps, 37); // 2 January .. 7 February 2106
    EXPECT_EQ(op.date, Date(2106, 2, 7));
}

struct HistoryCase {
    LedgerDate now;
    int months;
    LedgerDate start;
};

// The window starts on the first day of the month that lies the given number of months before the
// current one; the day and time of now do not matter. 10 May 2004 less 3 months gives 1 February,
// and 15 January 2004 less 12 gives 1 January 2003. A start before 1970 becomes 0, the earliest
// date.
TEST(LedgerCalendar, HistoryStartCountsBackWholeMonths) {
    const HistoryCase cases[] = {
        {Date(2004, 5, 10), 3, Date(2004, 2, 1)},    {Date(2004, 1, 15), 1, Date(2003, 12, 1)},
        {Date(2004, 12, 15), 12, Date(2003, 12, 1)}, {Date(2004, 1, 15), 12, Date(2003, 1, 1)},
        {Date(2004, 3, 5), 3, Date(2003, 12, 1)},    {Date(2004, 12, 31, 23), 1, Date(2004, 11, 1)},
        {Date(2004, 4, 1), 3, Date(2004, 1, 1)},     {Date(1970, 2, 1), 3, 0},
    };
    for (const HistoryCase& c : cases)
        EXPECT_EQ(HistoryStart(c.now, c.months), c.start) << c.now << " " << c.months;
}

// The terms are the debit day followed by the delay in days; 0 switches either one off.
struct EffectiveCase {
    const char* name;
    LedgerDate date;
    DebitTerms terms;
    bool transfer;
    LedgerDate effective;
};

// The delay is added first, then the date moves forward to the next debit day, which may be the
// same day. With day 5, 25 March plus 10 days is 4 April and gives 5 April, but plus 12 days is 6
// April and gives 5 May. A debit day that the month lacks is cut to its last day. Results fall on
// midnight, and a date past the range becomes kLastLedgerDate.
TEST(LedgerCalendar, EffectiveDateFollowsTheDeferredDebit) {
    const EffectiveCase cases[] = {
        {"no debit", Date(2004, 3, 5, 10), {0, 0}, false, Date(2004, 3, 5)},
        {"after the day", Date(2004, 3, 20), {5, 0}, false, Date(2004, 4, 5)},
        {"before the day", Date(2004, 3, 3), {5, 0}, false, Date(2004, 3, 5)},
        {"on the day", Date(2004, 3, 5), {5, 0}, false, Date(2004, 3, 5)},
        {"last day", Date(2003, 2, 15), {kDebitLastDay, 0}, false, Date(2003, 2, 28)},
        {"last day leap", Date(2004, 2, 1), {kDebitLastDay, 0}, false, Date(2004, 2, 29)},
        {"28 on 28 Feb", Date(2003, 2, 28), {28, 0}, false, Date(2003, 2, 28)},
        {"30 into February", Date(2004, 1, 31), {30, 0}, false, Date(2004, 2, 29)},
        {"into January", Date(2004, 12, 20), {5, 0}, false, Date(2005, 1, 5)},
        {"delay only", Date(2004, 3, 20), {0, 10}, false, Date(2004, 3, 30)},
        {"delay then day", Date(2004, 3, 25), {5, 10}, false, Date(2004, 4, 5)},
        {"delay past the day", Date(2004, 3, 25), {5, 12}, false, Date(2004, 5, 5)},
        {"delay then last day", Date(2004, 3, 28), {kDebitLastDay, 5}, false, Date(2004, 4, 30)},
        {"transfer", Date(2004, 3, 20), {5, 10}, true, Date(2004, 3, 20)},
        {"past the range", Date(2106, 2, 1), {0, 30}, false, kLastLedgerDate},
        {"debit past the range", Date(2106, 2, 6), {5, 0}, false, kLastLedgerDate},
    };
    for (const EffectiveCase& c : cases) {
        OperationRecord op{};
        op.date = c.date;
        // No other flag is set, so the transfer bit alone makes the function ignore the terms: 20
        // March with day 5 and delay 10 stays 20 March.
        op.flags = c.transfer ? kOpTransfer : 0;
        EXPECT_EQ(EffectiveDate(op, c.terms), c.effective) << c.name;
    }
}

struct FormatCase {
    LedgerDate date;
    bool fullYear;
    char order;
    char separator;
    const char* text;
};

// Day and month are written without a leading zero, but a short year always has two digits, so
// 2000 becomes 00. An unknown order letter falls back to day, month, year, and the time of day
// leaves no trace in the text.
TEST(LedgerCalendar, FormatDateFollowsTheRegionalOrder) {
    const FormatCase cases[] = {
        {Date(2004, 3, 5), false, kDateOrderDayMonthYear, '/', "5/3/04"},
        {Date(2004, 3, 5), true, kDateOrderDayMonthYear, '/', "5/3/2004"},
        {Date(2004, 3, 5), false, kDateOrderYearMonthDay, '/', "04/3/5"},
        {Date(2004, 3, 5), true, kDateOrderYearMonthDay, '-', "2004-3-5"},
        {Date(2004, 3, 5), false, kDateOrderMonthDayYear, '-', "3-5-04"},
        {Date(2010, 12, 25, 18), false, kDateOrderDayMonthYear, '.', "25.12.10"},
        {Date(2000, 1, 1), false, kDateOrderDayMonthYear, '/', "1/1/00"},
        {Date(2004, 3, 5), false, 'x', '/', "5/3/04"},
    };
    for (const FormatCase& c : cases) {
        // A new object for each case keeps the order and separator of one case out of the next.
        RegionalSettings regional;
        regional.dateOrder = c.order;
        regional.dateSeparator = c.separator;
        EXPECT_EQ(FormatDate(c.date, c.fullYear, regional), c.text);
    }
}

// 2000 is divisible by 400 and has a 29 February; 2100 is divisible by 100 only and has none. The
// last case checks that a late hour on 31 December does not spill into the next month.
TEST(LedgerCalendar, DaysInMonthUsesTheGregorianLeapYears) {
    const std::pair<LedgerDate, int> cases[] = {
        {Date(2004, 2, 10), 29}, {Date(2003, 2, 10), 28}, {Date(2000, 2, 1), 29},
        {Date(2100, 2, 1), 28},  {Date(2004, 4, 30), 30}, {Date(2004, 12, 31, 23), 31},
    };
    for (const auto& [date, days] : cases)
        EXPECT_EQ(DaysInMonth(date), days) << date;
}

struct RepeatTextCase {
    int count;
    std::uint32_t rule;
    const char* text;
};

// A counted rule starts with its count, and an indefinite one with "Every" and no count. A period
// without a next date gives an empty text with or without the indefinite bit, even though 3
// repetitions are passed.
TEST(LedgerCalendar, RepeatTextNamesEveryPeriod) {
    const std::uint32_t forever = kRepeatIndefinitely;
    const RepeatTextCase cases[] = {
        {12, kPeriodMonth, "12 * month(s)"},
        {3, kPeriodTwoMonths, "3 * 2 month(s)"},
        {4, kPeriodThreeMonths, "4 * 3 month(s)"},
        {2, kPeriodFourMonths, "2 * 4 month(s)"},
        {1, kPeriodSixMonths, "1 * 6 month(s)"},
        {2, kPeriodYear, "2 * year(s)"},
        {5, kPeriodDay, "5 * day(s)"},
        {4, kPeriodWeek, "4 * week(s)"},
        {0, kPeriodMonth | forever, "Every month(s)"},
        {0, kPeriodTwoMonths | forever, "Every 2 month(s)"},
        {0, kPeriodThreeMonths | forever, "Every 3 month(s)"},
        {0, kPeriodFourMonths | forever, "Every 4 month(s)"},
        {0, kPeriodSixMonths | forever, "Every 6 month(s)"},
        {0, kPeriodYear | forever, "Every year(s)"},
        {0, kPeriodDay | forever, "Every day(s)"},
        {0, kPeriodWeek | forever, "Every week(s)"},
        {3, kPeriodNoNextDate, ""},
        {3, 15 | forever, ""},
    };
    for (const RepeatTextCase& c : cases)
        EXPECT_EQ(RepeatText(c.count, c.rule), c.text) << c.rule;
}

TEST(LedgerCalendar, RepeatAnchorByPeriod) {
    // 5 March 2004 was a Friday.
    EXPECT_EQ(RepeatAnchor(Date(2004, 3, 5), kPeriodYear), 32 * 3 + 5);
    // A yearly anchor packs month and day into one number, here 32 * 12 + 31 = 415. Days stay
    // below 32, so two different dates of a year cannot share an anchor.
    EXPECT_EQ(RepeatAnchor(Date(2004, 12, 31), kPeriodYear), 32 * 12 + 31);
    EXPECT_EQ(RepeatAnchor(Date(2004, 3, 5), kPeriodMonth), 5);
    EXPECT_EQ(RepeatAnchor(Date(2004, 3, 5), kPeriodDay), 5);
    // Weeks count from Monday as 1 to Sunday as 7, so Sunday is not 0. 1 March 2004 was a Monday,
    // which is why day and weekday are equal in these pairs.
    const std::pair<int, int> weekdays[] = {{1, 1}, {2, 2}, {5, 5}, {6, 6}, {7, 7}};
    for (const auto& [day, weekday] : weekdays)
        EXPECT_EQ(RepeatAnchor(Date(2004, 3, day), kPeriodWeek), weekday) << day;
}

TEST(LedgerCalendar, DayCountsAgreeWithTheSystemCalendar) {
    // The extra hour and seven seconds shift the time of day from sample to sample, so the day
    // split is tried at many hours and not just at midnight.
    for (LedgerDate date = 0; date <= Date(2106, 2, 6); date += 13 * kSecondsPerDay + 3607) {
        const CalendarTime system = ToCalendar(date);
        const CivilDate civil = CivilDateOf(date);
        ASSERT_EQ(civil.year, system.year) << date;
        ASSERT_EQ(civil.month, system.month) << date;
        ASSERT_EQ(civil.day, system.day) << date;
        // The way back is checked too: the civil date must turn into the same midnight that the
        // system calendar gives for it.
        LedgerDate midnight = 0;
        ASSERT_TRUE(MidnightOf(civil.year, civil.month, civil.day, midnight));
        ASSERT_EQ(midnight, *FromCalendar(system.year, system.month, system.day)) << date;
    }
    // The days just before and just after the range must be refused, not wrapped into it.
    LedgerDate outside = 0;
    EXPECT_FALSE(MidnightOf(1969, 12, 31, outside));
    EXPECT_FALSE(MidnightOf(2106, 2, 8, outside));
}

} // namespace
} // namespace tb
