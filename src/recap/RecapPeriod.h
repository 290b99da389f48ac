// The recap's period pickers: an end before the start is refused, a start before the history is
// held at the history's first day.
#pragma once

#include "ledger/Records.h"

namespace tb {

struct PeriodPick {
    LedgerDate start = 0;
    LedgerDate end = 0;
    bool putBack = false; // the picker returns to the current value; nothing changes
    bool limited = false; // the start was held at the history's first day
};

// The end day chosen: from its last second, unless it lies before the start day.
PeriodPick PickEnd(LedgerDate start, LedgerDate end, LedgerDate chosen);
// The start day chosen: from its midnight, unless the end day lies before it; a day before
// historyStart gives historyStart.
PeriodPick PickStart(LedgerDate start, LedgerDate end, LedgerDate chosen, LedgerDate historyStart);

} // namespace tb
