// Deleting a record of a name table with every operation that refers to it: the refusals, the
// confirmation asked, and the cascade that leaves no orphan transfer half.
#pragma once

#include <cstdint>

#include "ledger/CTallyApp.h"

namespace tb {

// The table a list screen maintains; the numbers are the screen's list kinds.
enum class ListKind { Accounts = 1, Modes = 2, ExpenseTypes = 3, IncomeTypes = 4 };

TableId ListTable(ListKind kind);

// AccountRecord::optionFlags: an account the program needs, which cannot be deleted.
inline constexpr std::uint32_t kAccountProtected = 0x80;

inline constexpr int kMsgElementNecessary = 32860;
inline constexpr int kAskEraseAccount = 32861;
inline constexpr int kAskEraseMode = 32862;
inline constexpr int kAskEraseType = 32863;

// 32860 when the record may not go: the last one of its table, a protected account, or the
// "Banking fees" expense type that receives generated bank fees; 0 otherwise.
int DeleteRefusal(CTallyApp& app, ListKind kind, std::uint32_t key);
// The Yes/No question asked before the deletion.
int DeleteQuestion(ListKind kind);

// Deletes every operation that refers to the key (with its transfer twin, wherever it lies),
// then the record itself, as one change: when the ledger refuses a write, nothing is deleted.
WriteResult DeleteWithOperations(CTallyApp& app, ListKind kind, std::uint32_t key);

// Deletes the account's import profiles, then the account, as one change.
WriteResult DeleteAccount(CTallyApp& app, std::uint32_t accountKey);

} // namespace tb
