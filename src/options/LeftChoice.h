// What the settings screens share when the user leaves what they show: a choice that is saved
// before it changes, and a write whose refusal is told.
#pragma once

#include <functional>

#include "ledger/Table.h"
#include "platform/Dialog.h"

namespace tb {

// The selection of list `id` moved away from `shown`: save() runs with `shown` selected again;
// when it succeeds the new selection is put back and true returned, else `shown` stays chosen.
// False without a save when the selection is still `shown`.
bool LeaveChoice(Dialog& dialog, int id, int shown, const std::function<bool()>& save);
// True for a write that succeeded; otherwise shows the ledger's message.
bool WriteTold(Dialog& dialog, const WriteResult& result);

} // namespace tb
