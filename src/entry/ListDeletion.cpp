// The delete cascade of the list screen.
#include "entry/ListDeletion.h"

#include "ledger/RecordText.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kBankFeeTypeName = 32885;

std::uint32_t ReferenceOf(ListKind kind, const OperationRecord& operation) {
    switch (kind) {
    case ListKind::Accounts:
        return operation.accountKey;
    case ListKind::Modes:
        return operation.modeKey;
    case ListKind::ExpenseTypes:
        return (operation.flags & kOpIncome) ? 0 : operation.typeKey;
    case ListKind::IncomeTypes:
        return (operation.flags & kOpIncome) ? operation.typeKey : 0;
    }
    return 0;
}

// Deletes the operations that refer to the key; a deleted twin may lie before the scan's
// position, so passes repeat until one finds nothing.
bool DeleteOperationsOf(CTallyApp& app, ListKind kind, std::uint32_t key) {
    CLedgerFile& file = app.ledger();
    bool found = true;
    while (found) {
        found = false;
        for (unsigned index = 1; index <= file.Count(kOperationTable);) {
            OperationRecord operation{};
            if (!file.Read(index, kOperationTable, &operation, sizeof operation))
                return false;
            if (ReferenceOf(kind, operation) != key) {
                ++index;
                continue;
            }
            if (!app.DeleteOperation(index))
                return false;
            found = true;
        }
    }
    return true;
}

} // namespace

const char* ListTable(ListKind kind) {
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
    if (app.ledger().Count(ListTable(kind)) <= 1)
        return kMsgElementNecessary;
    if (kind == ListKind::Accounts) {
        AccountRecord account{};
        if (app.GetAccount(key, account) && (account.optionFlags & kAccountProtected))
            return kMsgElementNecessary;
    }
    if (kind == ListKind::ExpenseTypes) {
        TypeRecord type{};
        if (app.GetType(key, false, type) &&
            CompareNoCase(LoadText(type.name), LoadString(kBankFeeTypeName)) == 0)
            return kMsgElementNecessary;
    }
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

bool DeleteWithOperations(CTallyApp& app, ListKind kind, std::uint32_t key) {
    if (!DeleteOperationsOf(app, kind, key))
        return false;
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
    return false;
}

bool DeleteAccount(CTallyApp& app, std::uint32_t accountKey) {
    CLedgerFile& file = app.ledger();
    for (unsigned index = 1; index <= file.Count(kImportProfileTable);) {
        ImportProfileRecord profile{};
        if (!file.Read(index, kImportProfileTable, &profile, sizeof profile))
            return false;
        if (profile.accountKey != accountKey) {
            ++index;
            continue;
        }
        if (!file.Delete(index, kImportProfileTable))
            return false;
    }
    unsigned index = file.IndexOfKey(accountKey, kAccountTable);
    bool ok = index != 0 && file.Delete(index, kAccountTable);
    app.ReloadCounts();
    return ok;
}

} // namespace tb
