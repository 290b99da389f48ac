// What the type and variation screens compute: the budget period entries and their rules, the
// checks and writing of a type, and the twelve-month variation grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb {

inline constexpr int kMsgExpenseTypeExists = 32840;
inline constexpr int kMsgIncomeTypeExists = 32841;

// Entries of the budget period list.
inline constexpr int kBudgetEntryNone = 0;
inline constexpr int kBudgetEntryMonth = 3;

// The period list's texts, in list order ("N/A", "day(s)", ..., "2 month(s)", ..., "year(s)").
std::vector<std::string> BudgetPeriodTexts();
// The budgetPeriodDays of an entry, and the entry of a budgetPeriodDays (entry 0 when unknown).
std::uint32_t BudgetPeriodDays(int entry);
int BudgetPeriodEntry(std::uint32_t budgetPeriodDays);

// The period rules after the period list changed: the record takes the entry's period, no period
// clears the budget, and any period but the month resets the month factors to 1. True when the
// button of monthly variations shows (a monthly budget other than 0).
bool ApplyBudgetPeriod(TypeRecord& type, int entry);

// A budget typed: the record takes it; a budget other than 0 typed with no period makes it
// monthly. The period entry to show.
int TypeBudget(TypeRecord& type, Amount budget, int entry);

// The working record of a new type.
TypeRecord NewTypeRecord();

// The message that refuses the name (another type of the same table has it); 0 otherwise.
int TypeNameRefusal(CTallyApp& app, bool income, const std::string& name, std::uint32_t typeKey);

// Writes the record: a new type (key 0) is added, an existing one rewritten; the table is then
// sorted by name, as one change. The result carries the type's key.
WriteResult SaveType(CTallyApp& app, bool income, const TypeRecord& type, std::uint32_t typeKey);

// The calendar month (0 = January) of variation cell i when the current month is m (1..12).
int VariationMonth(int cell, int currentMonth);
// The twelve cell amounts: budget times the factor of each cell's month.
std::array<Amount, 12> VariationAmounts(const TypeRecord& type, int currentMonth);
// Sets the factors from the cell amounts: each over the budget, or all 1 for a budget of 0.
void ApplyVariation(TypeRecord& type, int currentMonth, const std::array<Amount, 12>& amounts);
// "Variation 2004" in January, "Variation 2004/2005" in any other month.
std::string VariationTitle(int currentYear, int currentMonth);

} // namespace tb
