// The review screens the main screen opens by button: the edit list and the History screen.
#pragma once

#include "frame/ScreenCommands.h"

namespace tb {

// Adds the Edit button's edit list (the first account, from this month on) and the History
// button's screen, each behind the lock.
void AddReviewScreens(ScreenCommands& commands);

} // namespace tb
