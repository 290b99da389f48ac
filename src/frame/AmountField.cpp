// The amount fields' filter.
#include "frame/AmountField.h"

#include "ledger/Amounts.h"

namespace tb {

bool AcceptAmountEdit(Dialog& dialog, const CTallyApp& app, int fieldId) {
    const std::string typed = dialog.Text(fieldId);
    const std::string text = WithDecimalSymbol(typed, app.regional());
    if (!app.IsAmountText(text))
        return false;
    if (text != typed) {
        // One character for another: the caret stays where the user typed.
        const Control* field = dialog.FindControl(fieldId);
        const int caret = field ? field->caret : 0;
        dialog.SetText(fieldId, text);
        if (Control* changed = dialog.FindControl(fieldId))
            changed->caret = caret;
    }
    return true;
}

} // namespace tb
