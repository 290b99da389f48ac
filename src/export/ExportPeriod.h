// The periods export files cover: all of an account's operations (the Full file) or one month,
// and the months that get a file of their own.
#pragma once

#include <vector>

#include "ledger/Records.h"

namespace tb {

struct ExportPeriod {
    bool monthly = false;
    LedgerDate monthStart = 0; // midnight of the month's first day (monthly files)

    static ExportPeriod Full() { return {}; }
    static ExportPeriod Month(LedgerDate monthStart) { return {true, monthStart}; }
};

// Which effective dates a file lists: group one from `from` to `end` (both included), group two
// after `end` up to `last`. Full file: everything up to now, then what comes later. Month file:
// the month up to now (or its last second when it is over), then the rest of the month.
struct ExportWindow {
    LedgerDate from = 0;
    LedgerDate end = 0;
    LedgerDate last = 0;
};
ExportWindow WindowOf(const ExportPeriod& period, LedgerDate now);

// The last second of the month that starts at monthStart.
LedgerDate MonthEnd(LedgerDate monthStart);
// Midnight of the first day of the month after the one of date; 0 past the LedgerDate range.
LedgerDate NextMonthStart(LedgerDate date);
// The first days of the months that get month files: from firstMonth, or from the month of the
// account's creation when that is later, every month that starts before now.
std::vector<LedgerDate> ExportMonths(LedgerDate firstMonth, LedgerDate creationDate,
                                     LedgerDate now);

} // namespace tb
