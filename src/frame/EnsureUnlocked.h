// The lock of private screens: asks for the device password while the ledger is locked.
#pragma once

#include "ledger/CTallyApp.h"
#include "platform/DialogBackend.h"

namespace tb {

// True at once when the lock is open; otherwise shows the password popup and is true when the
// right device password opened it.
bool EnsureUnlocked(CTallyApp& app, DialogBackend& backend);

} // namespace tb
