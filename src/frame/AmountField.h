// The filter of every amount field: what the user types is taken only when it is an amount, and
// either decimal key ("," or ".") gives the device's decimal symbol.
#pragma once

#include "ledger/CTallyApp.h"
#include "platform/Dialog.h"

namespace tb {

// For an OnEditChange handler: true when the field's new text is kept (perhaps with its decimal
// key turned into the device's symbol), false when the change must be undone.
bool AcceptAmountEdit(Dialog& dialog, const CTallyApp& app, int fieldId);
// The same for an operation's amount, which is checked again when the operation is stored: a
// number the ledger cannot keep to the cent stays in the field, so that the form can say why it
// is refused instead of swallowing a digit without a word.
bool AcceptOperationAmountEdit(Dialog& dialog, const CTallyApp& app, int fieldId);

} // namespace tb
