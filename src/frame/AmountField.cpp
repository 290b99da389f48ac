// The amount fields' filter.
#include "frame/AmountField.h"

#include "ledger/Amounts.h"

namespace tb {

namespace {

// Reads the field back, turns the decimal key into the device's symbol, then tests the converted
// text. checkValue picks the test: IsAmountText, or the looser IsAmountSyntax for operation
// amounts. A refused text leaves the field untouched, and the false result tells the caller to
// undo the change.
bool AcceptEdit(Dialog& dialog, const CTallyApp& app, int fieldId, bool checkValue) {
    const std::string typed = dialog.Text(fieldId);
    const std::string text = WithDecimalSymbol(typed, app.regional());
    if (!(checkValue ? app.IsAmountText(text) : IsAmountSyntax(text, app.regional())))
        return false;
    if (text != typed) {
        // One character for another: the caret stays where the user typed.
        const Control* field = dialog.FindControl(fieldId);
        // Read before SetText, which may move the caret, and put back afterwards.
        const int caret = field ? field->caret : 0;
        dialog.SetText(fieldId, text);
        if (Control* changed = dialog.FindControl(fieldId))
            changed->caret = caret;
    }
    return true;
}

} // namespace

bool AcceptAmountEdit(Dialog& dialog, const CTallyApp& app, int fieldId) {
    return AcceptEdit(dialog, app, fieldId, true);
}

bool AcceptOperationAmountEdit(Dialog& dialog, const CTallyApp& app, int fieldId) {
    return AcceptEdit(dialog, app, fieldId, false);
}

} // namespace tb
