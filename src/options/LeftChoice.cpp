// Leaving a choice saves what it showed first.
#include "options/LeftChoice.h"

namespace tb {

bool LeaveChoice(Dialog& dialog, int id, int shown, const std::function<bool()>& save) {
    const int chosen = dialog.Selection(id);
    if (chosen == shown)
        return false;
    dialog.Select(id, shown);
    if (!save())
        return false;
    dialog.Select(id, chosen);
    return true;
}

bool WriteTold(Dialog& dialog, const WriteResult& result) {
    if (!result)
        dialog.MessageBox(result.Message());
    return result.ok();
}

} // namespace tb
