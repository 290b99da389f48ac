// Screens of other subsystems that the main screen opens from its menu, by command id. The
// program hands them to the main screen, so no screen subsystem includes another one's screens.
#pragma once

#include <functional>
#include <map>

#include "ledger/CTallyApp.h"
#include "platform/DialogBackend.h"

namespace tb {

class CommandScreens {
  public:
    // Runs the screen (after its own lock check, when it has one).
    using Open = std::function<void(DialogBackend&, CTallyApp&)>;

    void Add(int command, Open open) { screens_[command] = std::move(open); }
    bool Has(int command) const { return screens_.count(command) != 0; }
    // Runs the command's screen; false when the command has none.
    bool Run(int command, DialogBackend& backend, CTallyApp& app) const {
        auto found = screens_.find(command);
        if (found == screens_.end())
            return false;
        found->second(backend, app);
        return true;
    }

  private:
    std::map<int, Open> screens_;
};

} // namespace tb
