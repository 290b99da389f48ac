// Month-end balances of one account over the past twelve months, from the monthly archive and
// the detailed operations, in a chosen currency.
#pragma once

#include <array>
#include <cstdint>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

inline constexpr int kHistoryMonthsListed = 12;

struct MonthHistory {
    // Months listed (1..12), newest first: row k is the month k + 1 months before now's month.
    int listed = 0;
    // The first `openable` rows lie inside the detailed history window.
    int openable = 0;
    // The balance at the end of row k's month, in the chosen currency.
    std::array<Amount, kHistoryMonthsListed> balances{};
};

// The account's month-end balances: its archived month amounts and the operations effective
// before now's month, each converted to `currency`, summed per month and cumulated from the
// oldest listed month. Operations effective in now's month are not counted; amounts older than
// the oldest listed month count in it. Nothing listed for an unknown account.
MonthHistory ComputeMonthHistory(const LedgerTables& tables, const LedgerTerms& terms,
                                 LedgerDate now, std::uint32_t accountKey, std::uint32_t currency,
                                 int historyMonths);

// Year and month (1..12) of row k: the month k + 1 months before now's month.
struct YearMonth {
    int year = 0;
    int month = 0;
};
YearMonth HistoryRowMonth(LedgerDate now, int row);

} // namespace tb
