// Assembly of the real system services.
#include "platform/Platform.h"

namespace tb {

// Binds platform_ to the services declared before it, so they exist first; registry_ takes its
// path before folders is moved from.
SystemPlatform::SystemPlatform(Folders folders, std::optional<LedgerDate> now)
    : registry_(files_, folders.registryFile), fixedClock_(now.value_or(0)), password_(registry_),
      platform_{files_,
                registry_,
                now ? static_cast<Clock&>(fixedClock_) : static_cast<Clock&>(systemClock_),
                random_,
                process_,
                programEnd_,
                password_,
                inputPanel_,
                std::move(folders),
                {}} {
    // Needs a working registry_, so it waits for the constructor body.
    platform_.regional = ReadRegionalSettings(registry_);
}

} // namespace tb
