// Changes of operations that must keep the ledger's links whole: a transfer half never outlives
// its twin, and the two halves never disagree.
#pragma once

#include "ledger/LedgerTables.h"

namespace tb {

// Deletes the operation at index and, for a transfer half, its twin, as one change.
WriteResult DeleteOperationWithTwin(LedgerTables& tables, unsigned index);

// The other half of a transfer after its twin was edited: a copy of the edited half that keeps
// the other half's own account, type, twin key, series key and income flag.
OperationRecord CarryOverToTwin(const OperationRecord& edited, const OperationRecord& twin);

// Rewrites the operation with key and, for a transfer half, its twin as CarryOverToTwin makes it,
// the edited half first, as one change: both are written or neither is.
WriteResult RewriteOperationWithTwin(LedgerTables& tables, std::uint32_t key,
                                     const OperationRecord& operation);

} // namespace tb
