// Budget periods and what a type has booked in them: the figures of the budget gauge.
#pragma once

#include <cstdint>
#include <optional>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

// Signed sum in the reference currency (income adds, expense subtracts) of the type's operations
// effective between `from` at 00:00:00 and `to` at 23:59:59; accountKey 0: every account.
Amount SumTypeOperations(const LedgerTables& tables, const LedgerTerms& terms,
                         std::uint32_t accountKey, std::uint32_t typeKey, LedgerDate from,
                         LedgerDate to, bool isIncome);
// The first day of the current budget period. A weekly budget's week begins on Monday.
LedgerDate BudgetPeriodStart(LedgerDate now, std::uint32_t budgetPeriodDays);
// The magnitude booked so far in the type's current budget period.
Amount TypePeriodTotal(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                       std::uint32_t typeKey, bool isIncome);
// The gauge's percent of the type's period budget used, when the type has a budget to show.
std::optional<int> BudgetGaugePercent(const LedgerTables& tables, const LedgerTerms& terms,
                                      LedgerDate now, std::uint32_t typeKey, bool isIncome);

} // namespace tb
