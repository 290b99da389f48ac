// Which dates of a bank file an import profile takes.
#include "import/ScopeFilter.h"

#include "ledger/LedgerCalendar.h"

namespace tb {

bool ScopeFilter(const ImportProfileRecord& profile, LedgerDate date, LedgerDate now) {
    const LedgerDate lastSecond = EndOfDay(date);
    switch (profile.scope) {
    case kScopeSinceLastImport:
        return lastSecond <= now && lastSecond >= profile.lastImportTime;
    case kScopeDateRange:
        return lastSecond >= profile.fromDate && StartOfDay(date) <= profile.toDate;
    default:
        return true;
    }
}

} // namespace tb
