// The whole program on a dialog backend: start-up, the main screen, and the end of the run.
#pragma once

#include "platform/DialogBackend.h"
#include "platform/Platform.h"

namespace tb {

// Runs Tallybook from start to end; returns the exit status.
int RunTallybook(DialogBackend& backend, Platform& platform);

} // namespace tb
