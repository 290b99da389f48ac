// The whole program on a dialog backend: start-up, the main screen, and the end of the run.
#pragma once

#include "frame/CommandScreens.h"
#include "platform/DialogBackend.h"
#include "platform/Platform.h"

namespace tb {

// Runs Tallybook from start to end; returns the exit status. `screens` are the other subsystems'
// screens the main screen's menu opens.
int RunTallybook(DialogBackend& backend, Platform& platform,
                 const CommandScreens* screens = nullptr);

} // namespace tb
