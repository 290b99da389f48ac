// Validation of the main screen's form: the operation record it makes, the checks and their
// message, the earliest entry date, the period total of a budgeted type, the balance alert and
// the storing of an operation and of a transfer's destination half.
#pragma once

#include <cstdint>
#include <string>

#include "entry/MainForm.h"
#include "ledger/CTallyApp.h"

namespace tb {

// The form as the main screen's controls hold it: the records chosen in its lists by their keys
// (0: none), never by list position.
struct EntryForm {
    OperationKind kind = OperationKind::Expense;
    std::uint32_t accountKey = 0;
    std::uint32_t destinationKey = 0; // a transfer's destination account
    int currencyPosition = 0;
    std::uint32_t modeKey = 0;
    std::uint32_t typeKey = 0;
    LedgerDate date = 0;
    std::string amountText;
    std::string memo;
    std::uint32_t repeatSettings = 0;
    std::int32_t repeatCount = 0;
    bool reconciled = false;
};

// The check that failed, in the priority of the single message shown.
enum class EntryFault { None, Date, Amount, UnholdableAmount, Type };

struct BuiltOperation {
    OperationRecord record{};
    EntryFault fault = EntryFault::None;
};

// Turns the form into a new operation and checks it. An expense paid with a numbered mode whose
// memo starts with digits sets the mode's cheque counter at once, whatever the checks say.
BuiltOperation BuildOperation(CTallyApp& app, const EntryForm& form);
// The string id of the message for a fault; 0 for none.
int EntryFaultMessage(EntryFault fault);

// The account key of a transfer's destination; 0 for any other kind.
std::uint32_t DestinationAccountKey(const EntryForm& form);

// The earliest day an operation may have: the history start, or a later creation date of the
// source or destination account (0: none), at 00:00:00.
LedgerDate EarliestEntryDate(CTallyApp& app, std::uint32_t sourceKey, std::uint32_t destinationKey);

// Stores a new operation: inserted (a repetitive one made its own series), its bank fee added,
// then the maintenance pass of its account, as one change; on failure nothing is stored.
WriteResult StoreOperation(CTallyApp& app, OperationRecord& operation, std::uint32_t& key);

// Stores a transfer whole: the source half (its series key, its fee) and the destination half — a
// copy of the source with the income flag, the income type and the destination account — naming
// each other, in one change; then the maintenance of both accounts, once both halves are there.
// On failure nothing is stored. sourceKey receives the source half's key.
WriteResult StoreTransfer(CTallyApp& app, OperationRecord& source, std::uint32_t incomeTypeKey,
                          std::uint32_t destinationAccountKey, OperationRecord& destination,
                          std::uint32_t& sourceKey);

} // namespace tb
