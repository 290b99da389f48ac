// Every system service the program uses, handed to the application object at construction.
#pragma once

#include "platform/Clock.h"
#include "platform/DevicePassword.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/PosixFileSystem.h"
#include "platform/Random.h"
#include "platform/RegionalSettings.h"
#include "platform/Registry.h"
#include "platform/SystemServices.h"

namespace tb {

struct Platform {
    FileSystem& files;
    Registry& registry;
    Clock& clock;
    RandomSource& random;
    ProcessLauncher& process;
    ProgramEnd& programEnd;
    DevicePassword& password;
    InputPanel& inputPanel;
    Folders folders;
    RegionalSettings regional;
};

// The real services, owned in one place; "now" fixes the clock for scripts.
class SystemPlatform {
  public:
    SystemPlatform(Folders folders, std::optional<LedgerDate> now);
    Platform& platform() { return platform_; }
    HashedDevicePassword& devicePassword() { return password_; }

  private:
    PosixFileSystem files_;
    FileRegistry registry_;
    SystemClock systemClock_;
    FixedClock fixedClock_{0};
    MersenneRandom random_;
    PosixProcessLauncher process_;
    ExitProgramEnd programEnd_;
    HashedDevicePassword password_;
    InputPanelState inputPanel_;
    Platform platform_;
};

} // namespace tb
