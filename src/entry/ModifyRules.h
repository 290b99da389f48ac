// What the modify screen checks and computes: the account and date changes it refuses, and the
// record OK writes from the form.
#pragma once

#include <cstdint>
#include <string>

#include "ledger/CTallyApp.h"

namespace tb {

// The reconciliation lock the opener hands the modify screen. Closed, changing the reconciled
// state asks first.
enum class ReconcileLock { Open, Closed };

// The account of the other half of a transfer; 0 for an operation that is no transfer half or
// whose twin is gone.
std::uint32_t TwinAccountKey(CTallyApp& app, const OperationRecord& operation);

// The message that refuses moving the operation, dated shownDate, to another account: 32793 when
// that day is before the account's creation day, 33027 when it is the other half's account; 0
// when the account may take it.
int AccountChangeRefusal(CTallyApp& app, const OperationRecord& operation, LedgerDate shownDate,
                         std::uint32_t accountKey);

// The earliest day the operation may be moved to: the history start, or a later creation day of
// its account or of the other half's account.
LedgerDate EarliestModifyDate(CTallyApp& app, const OperationRecord& operation);

// What the form's controls hold when OK is pressed: the keys of the mode and type chosen (0: none
// chosen) and the currency row. The account, date, reconciled state and repetition are already in
// the working record.
struct ModifyForm {
    std::string memo;
    std::string amountText;
    int currencyIndex = 0;
    std::uint32_t modeKey = 0;
    std::uint32_t typeKey = 0;
    int dayEntry = -1;      // the day list's selection
    LedgerDate yearDay = 0; // the yearly picker's date
};

struct ModifiedOperation {
    OperationRecord record{};
    int refusal = 0; // the message that refuses the form; 0 when the record may be written
};

// The working record with the form's values. An empty or zero amount is refused with the entry
// screen's amount message. A transfer half keeps its mode (it has none).
ModifiedOperation ApplyModifyForm(const CTallyApp& app, const OperationRecord& working,
                                  const ModifyForm& form);

} // namespace tb
