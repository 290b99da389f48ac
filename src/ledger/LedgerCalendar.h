// Calendar arithmetic of the ledger: month steps, repetitions, effective dates and date texts.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

inline constexpr LedgerDate kLastLedgerDate = std::numeric_limits<LedgerDate>::max();
inline constexpr std::uint32_t kSecondsPerWeek = 7 * kSecondsPerDay;
inline constexpr int kMonthsPerYear = 12;
// The anchor of a yearly repetition is day + kYearlyAnchorMonthFactor * month.
inline constexpr int kYearlyAnchorMonthFactor = 32;

// The deferred debit of a payment mode (ModeRecord::debitDay and debitDelayDays).
struct DebitTerms {
    std::uint16_t debitDay = kNoDeferredDebit;
    std::uint16_t debitDelayDays = 0;
};

struct CivilDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;
};

CivilDate CivilDateOf(LedgerDate date);
// Midnight of the given day; false when it falls outside the LedgerDate range.
bool MidnightOf(int year, int month, int day, LedgerDate& date);
// Leap years of the Gregorian calendar.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Midnight of the date's day. Asked for every operation of every walk, so inline.
inline LedgerDate StartOfDay(LedgerDate date) {
    return date - date % kSecondsPerDay;
}
// The last second of the date's day.
LedgerDate EndOfDay(LedgerDate date);
// Months counted from year 0, so month differences are plain subtractions.
int MonthSerial(LedgerDate date);
// Midnight of the first day of the month monthsBack months before the date's month; the first
// LedgerDate when that month lies before it.
LedgerDate FirstOfMonthBefore(LedgerDate date, int monthsBack);

// "5/3/04" and its orders and separators, from the regional settings.
std::string FormatDate(LedgerDate date, bool fullYear, const RegionalSettings& regional);
int DaysInMonth(LedgerDate date);
// First day of the month historyMonths months before now's month.
LedgerDate HistoryStart(LedgerDate now, int historyMonths);

// The months one period of a repetition steps by (1, 2, 3, 4 or 6); 0 for the periods that do not
// step by months.
int MonthStep(std::uint32_t periodCode);
bool RepeatsIndefinitely(const OperationRecord& operation);
// Indefinite, or a limited series with a repetition left (a negative count has none).
bool HasRepetitionLeft(const OperationRecord& operation);
// The next date of a repetitive operation. False, with next = the operation's date, when it does
// not repeat, has no repetition left, has a period without next date, or when the next date
// would leave the LedgerDate range or would not come after the operation's date.
bool NextOccurrence(const OperationRecord& operation, LedgerDate& next);
// The day from which the operation counts: its own day, or the debit day of its mode's deferred
// debit. Transfers have no deferred debit. A day past the LedgerDate range gives kLastLedgerDate.
LedgerDate EffectiveDate(const OperationRecord& operation, DebitTerms terms);
std::int32_t RepeatAnchor(LedgerDate date, std::uint32_t periodCode);
// "Every 2 month(s)", "12 * month(s)"; empty for a period without next date.
std::string RepeatText(int count, std::uint32_t repeatRule);

} // namespace tb
