// Month arithmetic of the export files.
#include "export/ExportPeriod.h"

#include <algorithm>

#include "ledger/LedgerCalendar.h"

namespace tb {

// Works out month boundaries and, from them, the windows and months that files cover. A 0 stands
// for a month start that cannot be represented: MonthEnd turns it into the last ledger date, and
// ExportMonths ends its loop on it.
LedgerDate NextMonthStart(LedgerDate date) {
    CivilDate civil = CivilDateOf(date);
    if (++civil.month > kMonthsPerYear) {
        civil.month = 1;
        ++civil.year;
    }
    LedgerDate next = 0;
    return MidnightOf(civil.year, civil.month, 1, next) ? next : 0;
}

LedgerDate MonthEnd(LedgerDate monthStart) {
    const LedgerDate next = NextMonthStart(monthStart);
    return next == 0 ? kLastLedgerDate : next - 1;
}

ExportWindow WindowOf(const ExportPeriod& period, LedgerDate now) {
    if (!period.monthly)
        return {0, now, kLastLedgerDate};
    const LedgerDate last = MonthEnd(period.monthStart);
    // On 10 March the March window splits at now; for a month already over, end equals last and
    // group two stays empty.
    return {period.monthStart, std::min(now, last), last};
}

std::vector<LedgerDate> ExportMonths(LedgerDate firstMonth, LedgerDate creationDate,
                                     LedgerDate now) {
    LedgerDate month = firstMonth;
    if (creationDate > month)
        month = FirstOfMonthBefore(creationDate, 0);
    std::vector<LedgerDate> months;
    while (month != 0 && month < now) {
        months.push_back(month);
        month = NextMonthStart(month);
    }
    return months;
}

} // namespace tb
