// Deleting and rewriting an operation with its transfer twin, each as one change.
#include "ledger/OperationChanges.h"

namespace tb {

namespace {

// Keeps the two halves of a transfer in step when one is deleted or rewritten. Each half holds the
// other's key in twinKey; an operation without the transfer flag, or with twinKey 0, is handled
// alone. Both writes run inside one Apply, so a failed second write takes the first back with it.
bool IsTransferHalf(const OperationRecord& operation) {
    return (operation.flags & kOpTransfer) && operation.twinKey != 0;
}

} // namespace

WriteResult DeleteOperationWithTwin(LedgerTables& tables, unsigned index) {
    Table<OperationRecord>& operations = tables.operations;
    OperationRecord operation{};
    // Read before the delete, because the twin's key is needed after this record is gone.
    if (!operations.Read(index, operation))
        return WriteResult::Failed(FileError{FileCause::Generic, {}});
    return tables.Apply([&] {
        WriteResult result = operations.Delete(index);
        if (!result || !IsTransferHalf(operation))
            return result;
        // Looked up by key only after the first delete, which can shift indexes; 0 means the twin
        // is already gone, and the delete still succeeds.
        const unsigned twin = operations.IndexOf(operation.twinKey);
        return twin == 0 ? result : operations.Delete(twin);
    });
}

OperationRecord CarryOverToTwin(const OperationRecord& edited, const OperationRecord& twin) {
    OperationRecord carried = edited;
    carried.accountKey = twin.accountKey;
    carried.typeKey = twin.typeKey;
    carried.twinKey = twin.twinKey;
    carried.seriesKey = twin.seriesKey;
    // Only the income bit comes from the twin, so editing the expense half leaves the other half
    // an income.
    carried.flags =
        static_cast<std::uint8_t>((edited.flags & ~kOpIncome) | (twin.flags & kOpIncome));
    return carried;
}

WriteResult RewriteOperationWithTwin(LedgerTables& tables, std::uint32_t key,
                                     const OperationRecord& operation) {
    Table<OperationRecord>& operations = tables.operations;
    return tables.Apply([&] {
        WriteResult rewritten = operations.RewriteKey(key, operation);
        if (!rewritten || !IsTransferHalf(operation))
            return rewritten;
        // A twin already gone leaves nothing to carry the change to.
        const unsigned twinIndex = operations.IndexOf(operation.twinKey);
        OperationRecord twin{};
        if (twinIndex == 0 || !operations.Read(twinIndex, twin))
            return rewritten;
        WriteResult carried = operations.Rewrite(twinIndex, CarryOverToTwin(operation, twin));
        // On success the caller gets the result for the edited half, not the twin's.
        return carried ? rewritten : carried;
    });
}

} // namespace tb
