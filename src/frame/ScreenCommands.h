// Screens of other subsystems that the main screen's menu opens. The main screen may not include
// them, so the program hands them in by menu command id.
#pragma once

#include <functional>
#include <map>

#include "ledger/CTallyApp.h"
#include "platform/DialogBackend.h"

namespace tb {

// Runs one command: its lock, its screens and its work; the main screen refocuses afterwards.
using ScreenCommand = std::function<void(DialogBackend&, CTallyApp&)>;
using ScreenCommands = std::map<int, ScreenCommand>;

} // namespace tb
