// The whole program on a dialog backend: start-up, the main screen, and the end of the run.
#pragma once

#include "frame/ScreenCommands.h"
#include "platform/DialogBackend.h"
#include "platform/Platform.h"

namespace tb {

// Runs Tallybook from start to end; returns the exit status. commands: the screens of other
// subsystems the main screen's menu opens.
int RunTallybook(DialogBackend& backend, Platform& platform, ScreenCommands commands = {});

} // namespace tb
