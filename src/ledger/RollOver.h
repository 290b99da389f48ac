// The month roll-over: old operations folded into their account's monthly archive.
#pragma once

#include "ledger/Records.h"

namespace tb {

class CTallyApp;

// Calendar months from the month of `from` to the month of `to` (negative when `to` is earlier).
int MonthsElapsed(LedgerDate from, LedgerDate to);
// Ages the archive by one month: the two oldest slots merge into the last, the others move on,
// slot 0 starts empty.
void ShiftArchive(AccountRecord& account);

// At the first start in a later month than lastStartTime: operations older than the history
// window and the month of the last export are added to their account's archive and removed, the
// archives age by the months elapsed, and the ledger is compacted. The new ledger replaces the
// old one in one atomic step, so a run that ends half-way leaves the ledger as it was. Does
// nothing when no month has passed. False (ledger unchanged) when the new ledger could not be
// written.
[[nodiscard]] bool MonthRollOver(CTallyApp& app);

} // namespace tb
