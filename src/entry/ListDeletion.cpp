// The delete cascade of the list screen.
#include "entry/ListDeletion.h"

#include "ledger/BankFee.h"
#include "ledger/OperationChanges.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Removes a record of one of the four lists together with the operations that refer to it. Before
// the deletion, DeleteRefusal and DeleteQuestion supply the message that forbids it or the
// question to ask. DeleteWithOperations then works inside one Apply: it clears the operations,
// deletes the record and, for a mode, gives the accounts that defaulted to it another one. A
// failed step skips those after it, and its result is handed back through Apply. DeleteAccount
// opens its own Apply, which runs inside the outer one when the cascade calls it.
std::uint32_t ReferenceOf(ListKind kind, const OperationRecord& operation) {
    switch (kind) {
    case ListKind::Accounts:
        return operation.accountKey;
    case ListKind::Modes:
        return operation.modeKey;
    case ListKind::ExpenseTypes:
        // Expense and income types live in separate tables, so a bare typeKey does not tell which
        // one it belongs to; the income flag does. The 0 returned for the other kind means no
        // reference, so callers must pass a nonzero key.
        return (operation.flags & kOpIncome) ? 0 : operation.typeKey;
    case ListKind::IncomeTypes:
        return (operation.flags & kOpIncome) ? operation.typeKey : 0;
    }
    return 0;
}

// Deletes the operations that refer to the key; a deleted twin may lie before the scan's
// position, so passes repeat until one finds nothing.
WriteResult DeleteOperationsOf(LedgerTables& tables, ListKind kind, std::uint32_t key) {
    Table<OperationRecord>& operations = tables.operations;
    bool found = true;
    while (found) {
        found = false;
        // The index moves on only past a record that stays, because a deletion brings another
        // record to the same position. With five operations, deleting number 4 and its twin at 1
        // leaves three, the old fifth now at 3: this pass ends without reading it and the next one
        // does.
        for (unsigned index = 1; index <= operations.Count();) {
            OperationRecord operation{};
            if (!operations.Read(index, operation))
                return WriteResult::Failed(FileError{FileCause::InvalidFile, {}});
            if (ReferenceOf(kind, operation) != key) {
                ++index;
                continue;
            }
            if (WriteResult deleted = DeleteOperationWithTwin(tables, index); !deleted)
                return deleted;
            found = true;
        }
    }
    return WriteResult::Done();
}

WriteResult DeleteListRecord(CTallyApp& app, ListKind kind, std::uint32_t key) {
    switch (kind) {
    case ListKind::Accounts:
        return DeleteAccount(app, key);
    case ListKind::Modes:
        return app.DeleteMode(key);
    case ListKind::ExpenseTypes:
        return app.DeleteType(key, false);
    case ListKind::IncomeTypes:
        return app.DeleteType(key, true);
    }
    return WriteResult::Failed(FileError{FileCause::Generic, {}});
}

// Accounts whose default mode is gone take the first mode left, so that no form builds an
// expense or income without a mode (mode key 0 reads as a transfer).
WriteResult ResetDefaultModes(LedgerTables& tables, std::uint32_t goneModeKey) {
    // Read after the mode has been deleted, so the first key left cannot be the one that went.
    const std::uint32_t firstMode = tables.modes.KeyAt(1);
    for (unsigned index = 1; index <= tables.accounts.Count(); ++index) {
        AccountRecord account{};
        if (!tables.accounts.Read(index, account))
            return WriteResult::Failed(FileError{FileCause::InvalidFile, {}});
        if (account.defaultModeKey != goneModeKey)
            continue;
        account.defaultModeKey = firstMode;
        if (WriteResult rewritten = tables.accounts.Rewrite(index, account); !rewritten)
            return rewritten;
    }
    return WriteResult::Done();
}

} // namespace

TableId ListTable(ListKind kind) {
    switch (kind) {
    case ListKind::Accounts:
        return kAccountTable;
    case ListKind::Modes:
        return kModeTable;
    case ListKind::ExpenseTypes:
        return kExpenseTypeTable;
    case ListKind::IncomeTypes:
        return kIncomeTypeTable;
    }
    return kAccountTable;
}

int DeleteRefusal(CTallyApp& app, ListKind kind, std::uint32_t key) {
    // The last record of any table stays, which also guarantees that ResetDefaultModes finds a
    // mode to hand out.
    if (app.tables().Count(ListTable(kind)) <= 1)
        return kMsgElementNecessary;
    if (kind == ListKind::Accounts) {
        AccountRecord account{};
        if (app.GetAccount(key, account) && (account.optionFlags & kAccountProtected))
            return kMsgElementNecessary;
    }
    // The kind is tested as well as the key, since an income type may carry the same key number in
    // its own table.
    if (kind == ListKind::ExpenseTypes && key == BankFeeTypeKey(app.tables()))
        return kMsgElementNecessary;
    return 0;
}

int DeleteQuestion(ListKind kind) {
    switch (kind) {
    case ListKind::Accounts:
        return kAskEraseAccount;
    case ListKind::Modes:
        return kAskEraseMode;
    case ListKind::ExpenseTypes:
    case ListKind::IncomeTypes:
        return kAskEraseType;
    }
    return kAskEraseType;
}

WriteResult DeleteWithOperations(CTallyApp& app, ListKind kind, std::uint32_t key) {
    LedgerTables& tables = app.tables();
    return tables.Apply([&] {
        WriteResult result = DeleteOperationsOf(tables, kind, key);
        if (result)
            result = DeleteListRecord(app, kind, key);
        if (result && kind == ListKind::Modes)
            result = ResetDefaultModes(tables, key);
        return result;
    });
}

WriteResult DeleteAccount(CTallyApp& app, std::uint32_t accountKey) {
    LedgerTables& tables = app.tables();
    return tables.Apply([&] {
        Table<ImportProfileRecord>& profiles = tables.importProfiles;
        // One pass is enough here, unlike for operations: a deletion takes only the profile at the
        // index, never one before it.
        for (unsigned index = 1; index <= profiles.Count();) {
            ImportProfileRecord profile{};
            if (!profiles.Read(index, profile))
                return WriteResult::Failed(FileError{FileCause::InvalidFile, {}});
            if (profile.accountKey != accountKey) {
                ++index;
                continue;
            }
            if (WriteResult deleted = profiles.Delete(index); !deleted)
                return deleted;
        }
        return tables.accounts.DeleteKey(accountKey);
    });
}

} // namespace tb
