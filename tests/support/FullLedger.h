// Fills a ledger's table of operations to the 65,535 records the format allows, for tests of what
// happens when it is full.
#pragma once

#include "ledger/CTallyApp.h"

namespace tb::testing {

// Adds copies of filler until J holds 65,535 operations, as one change; extra (a series due at
// the next start, say) is stored first.
inline bool FillOperations(CTallyApp& app, const OperationRecord& extra,
                           const OperationRecord& filler) {
    LedgerTables& tables = app.tables();
    return tables
        .Apply([&] {
            WriteResult result =
                tables.operations.Reserve(kMaxTableCount - tables.operations.Count());
            if (result)
                result = tables.operations.Insert(extra);
            while (result && tables.operations.Count() < kMaxTableCount)
                result = tables.operations.Insert(filler);
            return result;
        })
        .ok();
}

} // namespace tb::testing
