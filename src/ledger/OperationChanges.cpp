// Deleting an operation with its transfer twin as one change.
#include "ledger/OperationChanges.h"

namespace tb {

WriteResult DeleteOperationWithTwin(LedgerTables& tables, unsigned index) {
    Table<OperationRecord>& operations = tables.operations;
    OperationRecord operation{};
    if (!operations.Read(index, operation))
        return WriteResult::Failed(FileError{FileCause::Generic, {}});
    return tables.Apply([&] {
        WriteResult result = operations.Delete(index);
        if (!result || !(operation.flags & kOpTransfer) || operation.twinKey == 0)
            return result;
        const unsigned twin = operations.IndexOf(operation.twinKey);
        return twin == 0 ? result : operations.Delete(twin);
    });
}

} // namespace tb
