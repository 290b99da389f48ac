// The process launcher of a replay: programs are logged instead of started.
#pragma once

#include "platform/ReplayPlayer.h"
#include "platform/SystemServices.h"

namespace tb {

class ReplayProcessLauncher final : public ProcessLauncher {
  public:
    explicit ReplayProcessLauncher(ReplayPlayer& player) : player_(player) {}
    void Start(const std::string& program, const std::string& argument) override {
        player_.Log({{"event", "start"}, {"program", program}, {"argument", argument}});
    }

  private:
    ReplayPlayer& player_;
};

} // namespace tb
