// The repeat list's entries, series ends and row texts.
#include "entry/RepeatListRules.h"

#include <cstdint>

#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// The latest year a date built from a civil date can lie in, with room for the day's carry.
constexpr std::int64_t kLastYear = 2106;

// Midnight of the day-th day counted from the first of the month (days past the month's end run
// on into the next months); nothing outside the LedgerDate range.
std::optional<LedgerDate> DayOfMonthRunningOn(std::int64_t year, int month, int day) {
    LedgerDate first = 0;
    // The year is checked while still 64 bits wide, so a huge repeat count is refused before the
    // cast to int could cut it.
    if (year > kLastYear || !MidnightOf(static_cast<int>(year), month, 1, first))
        return std::nullopt;
    // Day 31 of April is 1 April plus 30 days, which is 1 May. The sum is made in 64 bits so that
    // a date past the range is seen by the test below instead of wrapping.
    const std::int64_t date = std::int64_t{first} + std::int64_t{day - 1} * kSecondsPerDay;
    if (date > kLastLedgerDate)
        return std::nullopt;
    return static_cast<LedgerDate>(date);
}

std::optional<LedgerDate> AddSeconds(LedgerDate date, std::int64_t periods, std::int64_t seconds) {
    const std::int64_t moved = std::int64_t{date} + periods * seconds;
    if (moved > kLastLedgerDate)
        return std::nullopt;
    return static_cast<LedgerDate>(moved);
}

} // namespace

std::vector<RepeatEntry> CollectRepeatEntries(const LedgerTables& tables,
                                              std::uint32_t accountKey) {
    std::vector<RepeatEntry> entries;
    const Table<OperationRecord>& operations = tables.operations;
    const unsigned count = operations.Count();
    OperationRecord record{};
    for (unsigned index = 1; index <= count; ++index) {
        // Table positions start at 1. A record that cannot be read is skipped and does not end the
        // collection.
        if (!operations.Read(index, record) || !(record.flags & kOpRepetitive))
            continue;
        if (accountKey != 0 && record.accountKey != accountKey)
            continue;
        entries.push_back({operations.KeyAt(index), record});
    }
    return entries;
}

std::optional<LedgerDate> SeriesEndDate(const OperationRecord& operation) {
    // With a count of 0 or less, a daily or weekly series ends on its own date.
    const std::int64_t periods = operation.repeatsLeft > 0 ? operation.repeatsLeft : 0;
    const std::uint32_t period = operation.repeatRule & kPeriodMask;
    const CivilDate civil = CivilDateOf(operation.date);
    if (period == kPeriodDay)
        return AddSeconds(operation.date, periods, kSecondsPerDay);
    if (period == kPeriodWeek)
        return AddSeconds(operation.date, periods, kSecondsPerWeek);
    // 29 February 2004 plus one year is 1 February 2005 plus 28 days, so 1 March 2005.
    if (period == kPeriodYear)
        return DayOfMonthRunningOn(civil.year + periods, civil.month, civil.day);
    const int step = MonthStep(period);
    if (step == 0)
        return std::nullopt;
    const std::int64_t months = periods * step;
    // The month is counted from 0 here, so the sum is at most 11 + 11 = 22 and carries at most one
    // more year. November 2004 with 14 monthly repeats: months is 14, serial is 10 + 2 = 12, the
    // year is 2004 + 1 + 1 = 2006 and the month 12 % 12 + 1 = 1, January.
    const std::int64_t serial = std::int64_t{civil.month - 1} + months % kMonthsPerYear;
    const std::int64_t year = civil.year + months / kMonthsPerYear + serial / kMonthsPerYear;
    return DayOfMonthRunningOn(year, static_cast<int>(serial % kMonthsPerYear) + 1, civil.day);
}

RepeatRow MakeRepeatRow(const CTallyApp& app, const OperationRecord& operation,
                        std::uint32_t displayCurrency) {
    RepeatRow row;
    const bool income = (operation.flags & kOpIncome) != 0;
    TypeRecord type{};
    // When the type is not found the row keeps an empty type text; the other columns are still
    // filled.
    if (app.GetType(operation.typeKey, income, type))
        row.type = LoadText(type.name);
    row.memo = LoadText(operation.memo);
    const Amount signedAmount = income ? operation.amount : -operation.amount;
    const Amount shown =
        signedAmount * app.ConversionFactor(operation.currencyIndex, displayCurrency);
    row.amount = app.FormatAmount(shown);
    // Taken from the converted amount and not from the kind, so an expense stored with a negative
    // amount is not marked negative.
    row.negative = shown < 0;
    row.firstDate = app.FormatDate(operation.firstDate, true);
    // This test has to come first: SeriesEndDate ignores the indefinitely bit and would return an
    // end date worked out from the count alone.
    if (RepeatsIndefinitely(operation))
        row.end = LoadString(kIndefinitelyText);
    else if (const std::optional<LedgerDate> end = SeriesEndDate(operation))
        row.end = app.FormatDate(*end, true);
    return row;
}

int RepeatScrollMaximum(std::size_t entries, int rowsShown) {
    // Testing first also keeps an empty list from reaching the subtraction. With 5 rows, 5 entries
    // give 0 and 6 entries give 5, the last entry counted from 0.
    if (entries <= static_cast<std::size_t>(rowsShown))
        return 0;
    return static_cast<int>(entries) - 1;
}

} // namespace tb
