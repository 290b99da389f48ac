// The "Options" menu's settings screens, handed to the main screen by command id.
#pragma once

#include "frame/ScreenCommands.h"

namespace tb {

// Adds the account preferences, deferred debit, currency rates, bank fees and history length
// screens, each behind the lock, and the lock screen itself.
void AddOptionsScreens(ScreenCommands& commands);

} // namespace tb
