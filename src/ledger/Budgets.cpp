// Budget periods and what a type has booked in them.
#include "ledger/Budgets.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ledger/Balances.h"
#include "ledger/LedgerCalendar.h"

namespace tb {

namespace {

// Booked totals and budgets are both converted to this currency index; they must share it, or the
// gauge would divide amounts of different currencies.
constexpr std::uint32_t kReferenceCurrency = 0;
constexpr double kPercent = 100.0;
constexpr float kSmallestBudget = 0.001f;

} // namespace

Amount SumTypeOperations(const LedgerTables& tables, const LedgerTerms& terms,
                         std::uint32_t accountKey, std::uint32_t typeKey, LedgerDate from,
                         LedgerDate to, bool isIncome) {
    // Widening to whole days means that a `to` of now also takes what becomes effective later
    // today.
    const LedgerDate start = StartOfDay(from);
    const LedgerDate end = EndOfDay(to);
    Amount sum = 0;
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        const bool income = (operation.flags & kOpIncome) != 0;
        // The direction is checked along with the key because incomes and expenses have separate
        // type tables, and a key has meaning only within its own.
        if ((accountKey != 0 && operation.accountKey != accountKey) ||
            operation.typeKey != typeKey || income != isIncome)
            return;
        const Amount factor = terms.ConversionFactor(operation.currencyIndex, kReferenceCurrency);
        const Amount value = OperationPeriodAmount(operation, factor, terms, start, end);
        // Only one direction passes the filter, so for positive amounts an expense type's sum is
        // negative; TypePeriodTotal removes that sign.
        sum = income ? sum + value : sum - value;
    });
    return sum;
}

LedgerDate BudgetPeriodStart(LedgerDate now, std::uint32_t budgetPeriodDays) {
    const LedgerDate today = StartOfDay(now);
    if (budgetPeriodDays == kBudgetDay)
        return today;
    if (budgetPeriodDays == kBudgetWeek) {
        // Days since Monday; the calendar counts weekdays from Sunday 0.
        const LedgerDate daysBack = static_cast<LedgerDate>((ToCalendar(now).weekday + 6) % 7);
        // Monday (1) goes back 0 days, Wednesday (3) goes back 2 and Sunday (0) goes back 6. A
        // date too close to the start of the count gives 0 instead of a subtraction below zero.
        return today >= daysBack * kSecondsPerDay ? today - daysBack * kSecondsPerDay : 0;
    }
    const CivilDate civil = CivilDateOf(now);
    // One month serves for kBudgetMonth and also for any period value the switch does not list.
    int months = 1;
    switch (budgetPeriodDays) {
    case kBudgetTwoMonths:
        months = 2;
        break;
    case kBudgetThreeMonths:
        months = 3;
        break;
    case kBudgetFourMonths:
        months = 4;
        break;
    case kBudgetSixMonths:
        months = 6;
        break;
    case kBudgetYear:
        months = kMonthsPerYear;
        break;
    default:
        break;
    }
    // Integer division finds the block of months, counted from January: in May a three-month
    // period gives 4 / 3 * 3 + 1 = 4, so April. Each length divides 12, so a period never crosses
    // a year's end.
    const int firstMonth = (civil.month - 1) / months * months + 1;
    LedgerDate start = today;
    (void)MidnightOf(civil.year, firstMonth, 1, start);
    return start;
}

Amount TypePeriodTotal(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                       std::uint32_t typeKey, bool isIncome) {
    TypeRecord type{};
    if (!tables.types(isIncome).ReadKey(typeKey, type))
        return 0;
    const LedgerDate start = BudgetPeriodStart(now, type.budgetPeriodDays);
    // Account key 0 takes in every account, and the period ends with today rather than with its
    // own last day.
    return std::fabs(SumTypeOperations(tables, terms, 0, typeKey, start, now, isIncome));
}

std::optional<int> BudgetGaugePercent(const LedgerTables& tables, const LedgerTerms& terms,
                                      LedgerDate now, std::uint32_t typeKey, bool isIncome) {
    TypeRecord type{};
    if (!tables.types(isIncome).ReadKey(typeKey, type))
        return std::nullopt;
    // Without this check, a type with no period would be measured as a monthly one, the default of
    // BudgetPeriodStart.
    if (type.budgetPeriodDays == kBudgetNone || type.budget == 0)
        return std::nullopt;
    // The total is in the reference currency: the budget is brought to it first.
    Amount budget =
        type.budget * terms.ConversionFactor(type.budgetCurrencyIndex, kReferenceCurrency);
    // Only monthly budgets vary over the year: 200 with a factor of 1.5 for the current month
    // becomes 300. Months count from 1, the factors from 0.
    if (type.budgetPeriodDays == kBudgetMonth)
        budget *= type.monthFactor[CivilDateOf(now).month - 1];
    // Written as a negation so that a NaN budget is turned away too, along with negative ones and
    // those too small to divide by.
    if (!(budget > kSmallestBudget))
        return std::nullopt;
    // Adding 0.5 before the cast cuts off the fraction rounds to the nearest percent: 45 booked of
    // 200 is 22.5, shown as 23.
    const double percent =
        static_cast<double>(TypePeriodTotal(tables, terms, now, typeKey, isIncome)) * kPercent /
            budget +
        0.5;
    // A tiny budget against a large total must not overflow the integer.
    return static_cast<int>(std::min(percent, static_cast<double>(INT_MAX)));
}

} // namespace tb
