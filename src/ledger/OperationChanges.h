// Changes of operations that must keep the ledger's links whole: a transfer half never outlives
// its twin.
#pragma once

#include "ledger/LedgerTables.h"

namespace tb {

// Deletes the operation at index and, for a transfer half, its twin, as one change.
WriteResult DeleteOperationWithTwin(LedgerTables& tables, unsigned index);

} // namespace tb
