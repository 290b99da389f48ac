// Calendar arithmetic of the ledger, on day counts (a day is always 86,400 s of local time).
#include "ledger/LedgerCalendar.h"

#include <algorithm>
#include <cstdio>

#include "strings/StringTable.h"

namespace tb {

namespace {

// Converts ledger dates, seconds counted from 1970-01-01, to year, month and day and back, and
// builds repetitions, deferred debits and date texts on that pair. CivilDateOf drops the time of
// day and splits the date; the changed parts go back through MidnightOf, which refuses a day a
// LedgerDate cannot hold. Callers turn that refusal into false, the first date or the last date,
// depending on what they compute. The functions keep no state between calls, so they can be called
// in any order.
inline constexpr int kEveryId = 32978;
inline constexpr int kDaysUnitId = 32851;
inline constexpr int kWeeksUnitId = 32852;
inline constexpr int kMonthsUnitId = 32853;
inline constexpr int kYearsUnitId = 32854;
// RepeatText tests this bit of the period code, while NextOccurrence recognises periods by their
// whole code. A new period has to fit both.
inline constexpr std::uint32_t kNoNextDateBit = 0x08;

// Day counts from 1970-01-01 and back (proleptic Gregorian calendar, see H. Hinnant's
// "chrono-Compatible Low-Level Date Algorithms"); much cheaper than gmtime/timegm in the
// balance and maintenance walks.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February count as the end of the previous year, so the leap day comes last and
    // the month formula below needs no leap year case.
    year -= month <= 2;
    // Integer division truncates toward zero; taking 399 off a negative year makes it round down,
    // so year -1 falls in era -1 and yearOfEra stays within 0..399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May. The day is not validated: 29 February of a common year comes out as 1 March.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Inverse of DaysFromCivil, with the same shift of 719468 days and the same years starting in
// March.
CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The leap days are taken out before dividing by 365; otherwise the last days of an era would
    // spill into a year too many.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    // shifted is 0 for March up to 11 for February, so 10 and 11 become months 1 and 2, and the
    // next line moves those two into the following calendar year.
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return CivilDate{year, month, day};
}

bool InRange(std::int64_t seconds) {
    return seconds >= 0 && seconds <= kLastLedgerDate;
}

// The date moved by whole months, the day clamped into the new month; false outside the range.
bool AddMonths(LedgerDate date, int months, LedgerDate& result) {
    // Works on a month serial so that year ends need no special case. 31 January 2023 plus 1
    // month: 2023 * 12 + 0 + 1 = 24277, which is year 2023, month 2, and the day is clamped to 28.
    // The time of day is lost, as the result is a midnight.
    CivilDate civil = CivilDateOf(date);
    const int serial = civil.year * kMonthsPerYear + (civil.month - 1) + months;
    const int year = serial / kMonthsPerYear;
    const int month = serial % kMonthsPerYear + 1;
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return MidnightOf(year, month, day, result);
}

} // namespace

// The 0 is part of the contract: NextOccurrence reads it as "no month step", and RepeatText prints
// no multiplier for it.
int MonthStep(std::uint32_t periodCode) {
    switch (periodCode) {
    case kPeriodMonth:
        return 1;
    case kPeriodTwoMonths:
        return 2;
    case kPeriodThreeMonths:
        return 3;
    case kPeriodFourMonths:
        return 4;
    case kPeriodSixMonths:
        return 6;
    default:
        return 0;
    }
}

CivilDate CivilDateOf(LedgerDate date) {
    return CivilFromDays(date / kSecondsPerDay);
}

bool MidnightOf(int year, int month, int day, LedgerDate& date) {
    // Computed in 64 bits so that a day outside the range is seen before the narrowing cast. On
    // failure date is left as it was.
    const std::int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay;
    if (!InRange(seconds))
        return false;
    date = static_cast<LedgerDate>(seconds);
    return true;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    // The month indexes the array directly, so callers must pass 1..12.
    return kDays[month - 1];
}

LedgerDate EndOfDay(LedgerDate date) {
    return StartOfDay(date) + (kSecondsPerDay - 1);
}

int MonthSerial(LedgerDate date) {
    const CivilDate civil = CivilDateOf(date);
    return civil.year * kMonthsPerYear + civil.month - 1;
}

LedgerDate FirstOfMonthBefore(LedgerDate date, int monthsBack) {
    // 15 February 2004 with 3 months back: 24049 - 3 = 24046, which splits into year 2003 and
    // remainder 10, so 1 November 2003.
    const int serial = MonthSerial(date) - monthsBack;
    LedgerDate first = 0;
    if (!MidnightOf(serial / kMonthsPerYear, serial % kMonthsPerYear + 1, 1, first))
        return 0;
    return first;
}

std::string FormatDate(LedgerDate date, bool fullYear, const RegionalSettings& regional) {
    const CivilDate civil = CivilDateOf(date);
    const unsigned day = static_cast<unsigned>(civil.day);
    const unsigned month = static_cast<unsigned>(civil.month);
    // The two-digit year is padded by the %.2d below, so 2004 prints as 04, while day and month
    // get no leading zero.
    const int year = fullYear ? civil.year : civil.year % 100;
    const char separator = regional.dateSeparator;
    char text[32];
    switch (regional.dateOrder) {
    case kDateOrderMonthDayYear:
        std::snprintf(text, sizeof text, "%u%c%u%c%.2d", month, separator, day, separator, year);
        break;
    case kDateOrderYearMonthDay:
        std::snprintf(text, sizeof text, "%.2d%c%u%c%u", year, separator, month, separator, day);
        break;
    default:
        std::snprintf(text, sizeof text, "%u%c%u%c%.2d", day, separator, month, separator, year);
        break;
    }
    return text;
}

int DaysInMonth(LedgerDate date) {
    const CivilDate civil = CivilDateOf(date);
    return DaysInMonth(civil.year, civil.month);
}

LedgerDate HistoryStart(LedgerDate now, int historyMonths) {
    return FirstOfMonthBefore(now, historyMonths);
}

bool RepeatsIndefinitely(const OperationRecord& operation) {
    return (operation.repeatRule & kRepeatIndefinitely) != 0;
}

bool HasRepetitionLeft(const OperationRecord& operation) {
    return RepeatsIndefinitely(operation) || operation.repeatsLeft > 0;
}

bool NextOccurrence(const OperationRecord& operation, LedgerDate& next) {
    // Set before any test, so each failing return leaves the operation's own date in next.
    next = operation.date;
    if (!(operation.flags & kOpRepetitive) || !HasRepetitionLeft(operation))
        return false;
    const std::uint32_t period = operation.repeatRule & kPeriodMask;
    LedgerDate candidate = 0;
    // Days and weeks are added as seconds and keep the time of day; month and year steps land on
    // midnight.
    if (period == kPeriodDay || period == kPeriodWeek) {
        const std::int64_t step = period == kPeriodDay ? kSecondsPerDay : kSecondsPerWeek;
        const std::int64_t moved = std::int64_t{operation.date} + step;
        if (!InRange(moved))
            return false;
        candidate = static_cast<LedgerDate>(moved);
    } else if (period == kPeriodYear) {
        CivilDate civil = CivilDateOf(operation.date);
        // The year after a leap year is never one, so 29 February moves to the 28th; passed on as
        // 29 it would become 1 March.
        const int day = civil.month == 2 && civil.day == 29 ? 28 : civil.day;
        if (!MidnightOf(civil.year + 1, civil.month, day, candidate))
            return false;
    } else if (const int months = MonthStep(period); months != 0) {
        if (!AddMonths(operation.date, months, candidate))
            return false;
    } else {
        return false;
    }
    // A step that does not move forward would never end a walk.
    if (candidate <= operation.date)
        return false;
    next = candidate;
    return true;
}

// The delay in days is applied first, then the debit day is sought from the delayed date. With
// debit day 5 and no delay, an operation of 3 March counts from 5 March, one of 10 March from 5
// April, and one of 10 December from 5 January of the next year.
LedgerDate EffectiveDate(const OperationRecord& operation, DebitTerms terms) {
    if (operation.flags & kOpTransfer)
        terms = DebitTerms{};
    const std::int64_t shifted =
        std::int64_t{operation.date} + std::int64_t{terms.debitDelayDays} * kSecondsPerDay;
    if (!InRange(shifted))
        return kLastLedgerDate;
    const auto t = static_cast<LedgerDate>(shifted);
    // Without a debit day the delay alone still applies. A transfer also ends here, its terms
    // having been reset above.
    if (terms.debitDay == kNoDeferredDebit)
        return StartOfDay(t);
    CivilDate civil = CivilDateOf(t);
    if (civil.day > terms.debitDay) {
        civil.month += 1;
        if (civil.month > kMonthsPerYear) {
            civil.month = 1;
            civil.year += 1;
        }
    }
    // A debit day the month does not have falls on its last day: 31 gives 30 in April.
    const int day = std::min<int>(terms.debitDay, DaysInMonth(civil.year, civil.month));
    LedgerDate effective = 0;
    if (!MidnightOf(civil.year, civil.month, day, effective))
        return kLastLedgerDate;
    return effective;
}

// The yearly anchor packs month and day into one number: 14 July is 32 * 7 + 14 = 238. The factor
// exceeds the longest month, so two different days never share an anchor. Periods other than year
// and week use the day of the month.
std::int32_t RepeatAnchor(LedgerDate date, std::uint32_t periodCode) {
    const CivilDate civil = CivilDateOf(date);
    if (periodCode == kPeriodYear)
        return kYearlyAnchorMonthFactor * civil.month + civil.day;
    if (periodCode == kPeriodWeek) // 1970-01-01 was a Thursday: 4 with Monday 1 ... Sunday 7
        return static_cast<std::int32_t>((date / kSecondsPerDay + 3) % 7) + 1;
    return civil.day;
}

std::string RepeatText(int count, std::uint32_t repeatRule) {
    const std::uint32_t period = repeatRule & kPeriodMask;
    if (period & kNoNextDateBit)
        return {};
    int unitId = kMonthsUnitId;
    if (period == kPeriodYear)
        unitId = kYearsUnitId;
    else if (period == kPeriodDay)
        unitId = kDaysUnitId;
    else if (period == kPeriodWeek)
        unitId = kWeeksUnitId;
    // Days, weeks and years give 0 here and take the branches without multiplier, as a single
    // month does. A count of 3 with a four-month period gives "3 * 4" and the unit.
    const int multiplier = MonthStep(period);
    const char* unit = LoadString(unitId);
    char text[96];
    if (repeatRule & kRepeatIndefinitely) {
        if (multiplier > 1)
            std::snprintf(text, sizeof text, "%s %d %s", LoadString(kEveryId), multiplier, unit);
        else
            std::snprintf(text, sizeof text, "%s %s", LoadString(kEveryId), unit);
    } else {
        if (multiplier > 1)
            std::snprintf(text, sizeof text, "%d * %d %s", count, multiplier, unit);
        else
            std::snprintf(text, sizeof text, "%d * %s", count, unit);
    }
    return text;
}

} // namespace tb
