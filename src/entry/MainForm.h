// Plain logic of the main screen's form: what the form shows for its state, the repetition
// choice and the transfer's destination account.
#pragma once

#include <cstdint>

#include "entry/ModeRules.h"
#include "frame/TableNames.h" // the form's lists and their keys
#include "ledger/CTallyApp.h"

namespace tb {

// The kinds of the main screen's kind list, in list order.
enum class OperationKind { Expense = 0, Income = 1, Transfer = 2 };

// The repetition list shows the repetitions it holds: none, 1 to 11 monthly, and monthly
// indefinitely.
bool RepeatFitsList(std::uint32_t repeatSettings, std::int32_t repeatCount);
// The entry of the repetition list that shows a repetition that fits it.
int RepeatListEntry(std::uint32_t repeatSettings, std::int32_t repeatCount);

// What the form's shape depends on: the kind chosen, the repetition, and the cheque counter of
// the mode chosen (kNoChequeNumbering when the mode numbers no cheques or none is chosen).
struct FormState {
    OperationKind kind = OperationKind::Expense;
    std::uint32_t repeatSettings = 0;
    std::int32_t repeatCount = 0;
    std::int32_t chequeCounter = kNoChequeNumbering;
};

// What the form shows for a state.
struct FormShape {
    bool destinationShown = false; // the destination account list and its arrow
    bool modeShown = true;         // the mode list
    bool amountInRed = true;
    TableId typeTable = kExpenseTypeTable; // the types the type list offers
    bool numbersCheques = false;    // choosing the mode puts the next cheque number in the memo
    bool repeatListShown = true;    // the repetition list, when it holds the repetition
    bool customRepeatShown = false; // else the button that names it
    int repeatEntry = 0;            // the list's entry for the repetition it holds
};

// Transfers show the destination account instead of the mode and book on expense types; incomes
// offer income types and show their amount in black; only an expense with a numbering mode
// numbers cheques; the repetition list shows the repetitions it holds, a button the others.
FormShape ShapeForm(const FormState& state);

// Entries of the repetition list.
inline constexpr int kRepeatEntryNone = 0;
inline constexpr int kRepeatEntryLastCount = 11;
inline constexpr int kRepeatEntryIndefinitely = 12;
inline constexpr int kRepeatEntryOther = 13;
// Bits 0-4 of repeatSettings: the period code and the indefinitely bit.
inline constexpr std::uint32_t kRepeatChoiceBits = kPeriodMask | kRepeatIndefinitely;

} // namespace tb
