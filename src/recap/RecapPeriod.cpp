// Period picks of the recap, compared by day.
#include "recap/RecapPeriod.h"

#include "ledger/LedgerCalendar.h"

namespace tb {

// Turns a picked day into the recap's new period, comparing whole days so that start and end may
// share one.
PeriodPick PickEnd(LedgerDate start, LedgerDate end, LedgerDate chosen) {
    if (StartOfDay(chosen) < StartOfDay(start))
        return {start, end, true, false};
    return {start, EndOfDay(chosen), false, false};
}

// The end is checked before the history limit, so a refused day never reports limited.
PeriodPick PickStart(LedgerDate start, LedgerDate end, LedgerDate chosen, LedgerDate historyStart) {
    if (StartOfDay(end) < StartOfDay(chosen))
        return {start, end, true, false};
    if (StartOfDay(chosen) < historyStart)
        return {historyStart, end, false, true};
    return {StartOfDay(chosen), end, false, false};
}

} // namespace tb
