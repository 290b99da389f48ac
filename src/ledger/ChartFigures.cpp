// The chart's figures: slots from the recap's rows, budgets over periods and evolution series.
#include "ledger/ChartFigures.h"

#include <algorithm>
#include <unordered_map>

#include "ledger/Budgets.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Occurrences.h"

namespace tb {

namespace {

// December wraps into the next year: any day of December 2023 gives month 13, which becomes 1
// January 2024. The result is preset to the last ledger date because MidnightOf's own verdict is
// ignored.
LedgerDate FirstOfNextMonth(LedgerDate date) {
    CivilDate civil = CivilDateOf(date);
    if (++civil.month > kMonthsPerYear) {
        civil.month = 1;
        ++civil.year;
    }
    LedgerDate next = kLastLedgerDate;
    (void)MidnightOf(civil.year, civil.month, 1, next);
    return next;
}

// Months count from 1 and the factors from 0, so a day in March reads monthFactor[2].
Amount MonthFactor(const TypeRecord& type, LedgerDate day) {
    return type.monthFactor[CivilDateOf(day).month - 1];
}

// The budget level of one evolution point.
Amount PointBudget(const TypeRecord& type, Amount factor, LedgerDate date) {
    // MonthBudget does not look at kBudgetNone, so without this test a type with no budget period
    // but an amount still in its record would show that amount.
    if (!HasBudget(type))
        return 0;
    return MonthBudget(type, factor, date);
}

} // namespace

std::vector<ChartSlot> ChartSlots(const std::vector<RecapRow>& rows, const std::string& otherName) {
    // Sorting pointers leaves the caller's rows in place and copies no text until a slot is made.
    std::vector<const RecapRow*> sorted;
    for (const RecapRow& row : rows)
        sorted.push_back(&row);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RecapRow* a, const RecapRow* b) { return a->sum > b->sum; });
    std::vector<ChartSlot> slots;
    // Six rows give six slots and no other; seven give six and an other slot holding one row; nine
    // give six and an other slot holding three.
    const std::size_t shown = sorted.size() >= kChartSlotCount ? kCurveSlotCount : sorted.size();
    for (std::size_t i = 0; i < shown; ++i)
        slots.push_back({sorted[i]->key, sorted[i]->text, sorted[i]->sum});
    if (sorted.size() < kChartSlotCount)
        return slots;
    // Key 0 marks the slot as having no single type, and BuildEvolution passes over such slots.
    ChartSlot other{0, otherName, 0};
    for (std::size_t i = shown; i < sorted.size(); ++i)
        other.sum += sorted[i]->sum;
    slots.push_back(other);
    return slots;
}

// The sums change in place, so factors compound from call to call: each must lead from the
// currency the slots hold now, not from the one they were built in.
Amount ConvertSlots(std::vector<ChartSlot>& slots, Amount factor) {
    Amount total = 0;
    for (ChartSlot& slot : slots) {
        slot.sum *= factor;
        total += slot.sum;
    }
    return total;
}

bool HasBudget(const TypeRecord& type) {
    return type.budgetPeriodDays != kBudgetNone && type.budget != 0;
}

Amount PeriodBudget(const TypeRecord& type, Amount factor, LedgerDate start, LedgerDate end) {
    if (!HasBudget(type) || end < start)
        return 0;
    // A month touched by a single day counts in full. With a budget of 100 and all factors 1, 30
    // November to 1 February adds four months and gives 400.
    if (type.budgetPeriodDays == kBudgetMonth) {
        // Every month from start's to end's, so a period of more than a year counts each year.
        Amount months = 0;
        const int first = MonthSerial(start);
        const int last = MonthSerial(end);
        for (int serial = first; serial <= last; ++serial)
            months += type.monthFactor[serial % kMonthsPerYear];
        return factor * type.budget * months;
    }
    // Both ends are cut to midnight so that the time of day cannot change the count. The division
    // drops a begun period: 20 days with a 7-day budget count as 2.
    const LedgerDate days = (StartOfDay(end) - StartOfDay(start)) / kSecondsPerDay;
    const LedgerDate periods = days / type.budgetPeriodDays;
    return factor * type.budget * static_cast<Amount>(periods);
}

Amount MonthBudget(const TypeRecord& type, Amount factor, LedgerDate day) {
    const Amount budget = factor * type.budget;
    return type.budgetPeriodDays == kBudgetMonth ? MonthFactor(type, day) * budget : budget;
}

std::vector<LedgerDate> EvolutionDates(LedgerDate start, LedgerDate end,
                                       std::uint32_t budgetPeriodDays) {
    // The start is a point of its own in every case, and the only one when the period is empty or
    // reversed.
    std::vector<LedgerDate> dates{start};
    if (end <= start)
        return dates;
    // The second point is the next period boundary strictly after start. For a weekly budget, a
    // start on a Wednesday steps back to its Monday and then forward a week; a start on a Monday
    // goes to the following one.
    LedgerDate next = 0;
    if (budgetPeriodDays == kBudgetDay)
        next = start + kSecondsPerDay;
    else if (budgetPeriodDays == kBudgetWeek)
        next = BudgetPeriodStart(start, kBudgetWeek) + kSecondsPerWeek;
    else
        next = FirstOfNextMonth(start);
    // The strict test keeps end from appearing twice when it is itself a boundary. Monthly points
    // from 10 January to 1 April are 10 January, 1 February, 1 March and 1 April.
    while (next < end) {
        dates.push_back(next);
        if (budgetPeriodDays == kBudgetDay)
            next += kSecondsPerDay;
        else if (budgetPeriodDays == kBudgetWeek)
            next += kSecondsPerWeek;
        else
            next = FirstOfNextMonth(next);
    }
    dates.push_back(end);
    return dates;
}

LedgerDate EvolutionBlockStart(LedgerDate start, std::uint32_t budgetPeriodDays) {
    // Within the first day of the date range there is no full day to step back, so the block
    // starts at 0.
    if (budgetPeriodDays == kBudgetDay)
        return start >= kSecondsPerDay ? start - kSecondsPerDay : 0;
    return BudgetPeriodStart(start, budgetPeriodDays);
}

std::vector<EvolutionSeries> BuildEvolution(const LedgerTables& tables, const LedgerTerms& terms,
                                            const RecapQuery& query,
                                            const std::vector<ChartSlot>& slots) {
    const std::size_t count = std::min(slots.size(), kCurveSlotCount);
    std::vector<EvolutionSeries> series(count);
    struct Curve {
        std::size_t slot = 0;
        std::vector<LedgerDate> dates;
        LedgerDate blockStart = 0;
    };
    // Curves are found by type key during the walk, and each remembers its slot's position. A key
    // should appear in one slot only: emplace keeps the first curve, and a second slot would keep
    // zero values.
    std::unordered_map<std::uint32_t, Curve> curves;
    for (std::size_t i = 0; i < count; ++i) {
        TypeRecord type{};
        // Skipping leaves an empty series at this index, so series[i] still belongs to slots[i].
        if (slots[i].key == 0 || !tables.types(query.income).ReadKey(slots[i].key, type))
            continue;
        const Amount factor =
            terms.ConversionFactor(type.budgetCurrencyIndex, query.displayCurrency);
        Curve curve{i, EvolutionDates(query.start, query.end, type.budgetPeriodDays),
                    EvolutionBlockStart(query.start, type.budgetPeriodDays)};
        // Every point is made here with value 0, before the curve is moved into the map; the walk
        // below only adds to existing points.
        for (LedgerDate date : curve.dates)
            series[i].push_back({date, 0, PointBudget(type, factor, date)});
        curves.emplace(slots[i].key, std::move(curve));
    }
    // query.end is a midnight, so the limit is moved to the end of that day to take in what is
    // booked during it.
    const LedgerDate last = EndOfDay(query.end);
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        // The type key alone does not tell income from expense, as the two have separate tables;
        // RecapCounts settles the direction.
        const auto found = curves.find(operation.typeKey);
        if (found == curves.end() || !RecapCounts(query, operation))
            return;
        const Curve& curve = found->second;
        EvolutionSeries& points = series[curve.slot];
        const Amount amount = operation.amount * terms.ConversionFactor(operation.currencyIndex,
                                                                        query.displayCurrency);
        ForEachOccurrence(
            operation, terms, curve.blockStart, last,
            [&](const OperationRecord&, LedgerDate effective) {
                // Point k holds the days from point k - 1's date up to its own.
                const auto after =
                    std::upper_bound(curve.dates.begin(), curve.dates.end(), effective);
                // With points 10 March, 1 April and 20 April, 5 March falls in point 0, 10 March
                // in point 1 and 1 April in point 2. For 20 April the search runs past the end,
                // and the limit puts it back into point 2.
                const std::size_t k = std::min<std::size_t>(
                    static_cast<std::size_t>(after - curve.dates.begin()), curve.dates.size() - 1);
                points[k].value += amount;
            });
    });
    return series;
}

} // namespace tb
