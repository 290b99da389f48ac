// Budget periods, type writing and monthly variations.
#include "entry/TypeBudget.h"

#include <cstdio>

#include "entry/NameTable.h"
#include "ledger/RecordText.h"
#include "resources/ids/VariationDlgIds.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Keeps a type's budget, its period and its twelve month factors consistent while the type and
// variation screens edit them. One period table serves the list texts and the conversions between
// entry and days, so a list entry is a position in that table. ApplyBudgetPeriod and TypeBudget
// apply the rules that link period and budget. The variation functions turn factors into amounts
// and back, and both directions go through VariationMonth, so they must be given the same current
// month. SaveType finally adds or rewrites the record.
constexpr std::uint32_t kNewTypeCurrency = 1;
constexpr Amount kPlainFactor = 1.0f;

struct PeriodEntry {
    int textId;
    int months; // > 0: "N month(s)"
    std::uint32_t days;
};

// The order is fixed by kBudgetEntryNone (0) and kBudgetEntryMonth (3), which must keep pointing
// at the N/A and one-month rows. The month rows share one text; the months field puts the number
// in front of it, and the one-month row has 0 there to show the bare text.
constexpr PeriodEntry kPeriods[] = {
    {kNotApplicableText, 0, kBudgetNone}, {kDaysText, 0, kBudgetDay},
    {kWeeksText, 0, kBudgetWeek},         {kMonthsText, 0, kBudgetMonth},
    {kMonthsText, 2, kBudgetTwoMonths},   {kMonthsText, 3, kBudgetThreeMonths},
    {kMonthsText, 4, kBudgetFourMonths},  {kMonthsText, 6, kBudgetSixMonths},
    {kYearsText, 0, kBudgetYear},
};

} // namespace

std::vector<std::string> BudgetPeriodTexts() {
    std::vector<std::string> texts;
    for (const PeriodEntry& entry : kPeriods) {
        std::string text = LoadString(entry.textId);
        if (entry.months > 0)
            text = std::to_string(entry.months) + " " + text;
        texts.push_back(text);
    }
    return texts;
}

std::uint32_t BudgetPeriodDays(int entry) {
    // A list without selection or an entry past the table counts as no period, which makes
    // ApplyBudgetPeriod clear the budget.
    if (entry < 0 || entry >= static_cast<int>(std::size(kPeriods)))
        return kBudgetNone;
    return kPeriods[entry].days;
}

int BudgetPeriodEntry(std::uint32_t budgetPeriodDays) {
    for (std::size_t i = 0; i < std::size(kPeriods); ++i) {
        if (kPeriods[i].days == budgetPeriodDays)
            return static_cast<int>(i);
    }
    return kBudgetEntryNone;
}

bool ApplyBudgetPeriod(TypeRecord& type, int entry) {
    type.budgetPeriodDays = BudgetPeriodDays(entry);
    if (type.budgetPeriodDays == kBudgetNone)
        type.budget = 0;
    // Month factors have a meaning just for a monthly budget, so a switch to another period drops
    // them; switching back to the month starts from 1 again.
    if (type.budgetPeriodDays != kBudgetMonth) {
        for (Amount& factor : type.monthFactor)
            factor = kPlainFactor;
    }
    return entry == kBudgetEntryMonth && type.budget != 0;
}

int TypeBudget(TypeRecord& type, Amount budget, int entry) {
    // Just the budget is written here. When the returned entry differs from the one passed in, the
    // record's period follows once that entry goes through ApplyBudgetPeriod.
    type.budget = budget;
    if (entry == kBudgetEntryNone && budget != 0)
        return kBudgetEntryMonth;
    return entry;
}

TypeRecord NewTypeRecord() {
    TypeRecord type{};
    StoreText(type.name, LoadString(kNewNameText));
    type.budget = 0;
    type.budgetPeriodDays = kBudgetNone;
    type.budgetCurrencyIndex = kNewTypeCurrency;
    return type;
}

int TypeNameRefusal(CTallyApp& app, bool income, const std::string& name, std::uint32_t typeKey) {
    const TableId table = income ? kIncomeTypeTable : kExpenseTypeTable;
    if (!IsNameTaken(app, table, name, typeKey))
        return 0;
    return income ? kMsgIncomeTypeExists : kMsgExpenseTypeExists;
}

WriteResult SaveType(CTallyApp& app, bool income, const TypeRecord& type, std::uint32_t typeKey) {
    // AddType sorts the table.
    if (typeKey == 0)
        return app.AddType(income, type);
    LedgerTables& tables = app.tables();
    return tables.RewriteSorted(tables.types(income), typeKey, type);
}

int VariationMonth(int cell, int currentMonth) {
    // Cell 0 is the current month. In November (11), cell 3 gives (3 + 11 - 1) % 12 = 1, February.
    return (cell + currentMonth - 1) % 12;
}

std::array<Amount, 12> VariationAmounts(const TypeRecord& type, int currentMonth) {
    std::array<Amount, 12> amounts{};
    for (int cell = 0; cell < 12; ++cell)
        amounts[cell] = type.budget * type.monthFactor[VariationMonth(cell, currentMonth)];
    return amounts;
}

void ApplyVariation(TypeRecord& type, int currentMonth, const std::array<Amount, 12>& amounts) {
    // Resetting before the test leaves plain factors when the budget is 0, and the return then
    // avoids dividing by it.
    for (Amount& factor : type.monthFactor)
        factor = kPlainFactor;
    if (type.budget == 0)
        return;
    // With a budget of 200, a cell of 250 stores the factor 1.25, from which VariationAmounts
    // computes 250 again.
    for (int cell = 0; cell < 12; ++cell)
        type.monthFactor[VariationMonth(cell, currentMonth)] = amounts[cell] / type.budget;
}

std::string VariationTitle(int currentYear, int currentMonth) {
    char text[64];
    // Starting in January the twelve cells stay within one year; from any other month they run
    // into the next.
    if (currentMonth == 1)
        std::snprintf(text, sizeof text, "%s %d", LoadString(VariationDlg::kTitleText),
                      currentYear);
    else
        std::snprintf(text, sizeof text, "%s %d/%d", LoadString(VariationDlg::kTitleText),
                      currentYear, currentYear + 1);
    return text;
}

} // namespace tb
