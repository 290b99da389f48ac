// The totals screen by the main screen's command, behind the lock of private screens.
#pragma once

#include "frame/ScreenCommands.h"

namespace tb {

// Adds the Totals button's command to commands.
void AddRecapScreens(ScreenCommands& commands);

} // namespace tb
