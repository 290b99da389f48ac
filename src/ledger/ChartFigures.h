// The figures a recap's chart shows: its slots, a type's budget over a period and the evolution of
// the slots' sums point by point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Recap.h"
#include "ledger/Records.h"

namespace tb {

// Six types shown one by one, and a seventh slot holding all the others.
inline constexpr std::size_t kChartSlotCount = 7;
inline constexpr std::size_t kCurveSlotCount = 6;

struct ChartSlot {
    std::uint32_t key = 0; // the type's key; 0 for the slot of the other types
    std::string name;      // UTF-8
    Amount sum = 0;        // display currency, positive
};

// The rows from the largest sum down (equal sums keep their order): the six largest, then, when
// there are seven rows or more, one slot named otherName with the sum of all the others.
std::vector<ChartSlot> ChartSlots(const std::vector<RecapRow>& rows, const std::string& otherName);

// Each slot's sum times factor (a change of display currency); returns the new total, the sum of
// the converted slots.
Amount ConvertSlots(std::vector<ChartSlot>& slots, Amount factor);

bool HasBudget(const TypeRecord& type);

// The type's budget over the days start to end, times factor (its currency into the display
// currency). A monthly budget adds the factor of every calendar month the period touches, year
// after year; other budgets count the whole periods the days hold.
Amount PeriodBudget(const TypeRecord& type, Amount factor, LedgerDate start, LedgerDate end);

// The type's budget for the month holding `day`, times factor: the monthly factor applies to
// monthly budgets only.
Amount MonthBudget(const TypeRecord& type, Amount factor, LedgerDate day);

// The dates of an evolution's points: every day for a daily budget; start, each Monday after it
// and end for a weekly one; otherwise start, the first day of each month after start's month
// that comes before end, and end. start and end are midnights, start before end.
std::vector<LedgerDate> EvolutionDates(LedgerDate start, LedgerDate end,
                                       std::uint32_t budgetPeriodDays);
// Where point 0's sum starts: the day before start for a daily budget, else the first day of the
// budget period holding start (a month when the type has no budget).
LedgerDate EvolutionBlockStart(LedgerDate start, std::uint32_t budgetPeriodDays);

struct EvolutionPoint {
    LedgerDate date = 0;
    Amount value = 0;  // what the type booked since the previous point (point 0: in its block)
    Amount budget = 0; // the budget level the scale must show at this point; 0 without budget
};
using EvolutionSeries = std::vector<EvolutionPoint>;

// One series per slot that has a type (at most six), from one walk over the operations passing
// the query's account, reconciled-only and direction tests; query.start and query.end are the
// period's days at midnight. A slot without a readable type gets an empty series.
std::vector<EvolutionSeries> BuildEvolution(const LedgerTables& tables, const LedgerTerms& terms,
                                            const RecapQuery& query,
                                            const std::vector<ChartSlot>& slots);

} // namespace tb
