// Small system services: starting a program, ending the program, the on-screen keyboard state.
#pragma once

#include <optional>
#include <string>

namespace tb {

// Starts a program with one argument without waiting; failures are ignored.
class ProcessLauncher {
  public:
    virtual ~ProcessLauncher() = default;
    virtual void Start(const std::string& program, const std::string& argument) = 0;
};

class PosixProcessLauncher final : public ProcessLauncher {
  public:
    void Start(const std::string& program, const std::string& argument) override;
};

// Ends the program with an exit status. Callers return right after asking, so a test handler
// that only records the request leaves the code on its failure path.
class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    virtual void End(int status) = 0;
};

class ExitProgramEnd final : public ProgramEnd {
  public:
    [[noreturn]] void End(int status) override;
};

class RecordingProgramEnd final : public ProgramEnd {
  public:
    void End(int status) override { requested = status; }
    std::optional<int> requested;
};

// The on-screen keyboard: whether it shows, and showing or hiding it. The Qt backend draws the
// panel from this state; the scripted backend lets scripts set it.
class InputPanel {
  public:
    virtual ~InputPanel() = default;
    // nullopt when the state cannot be read.
    virtual std::optional<bool> IsShown() = 0;
    virtual void SetShown(bool shown) = 0;
};

class InputPanelState final : public InputPanel {
  public:
    std::optional<bool> IsShown() override { return shown_; }
    void SetShown(bool shown) override { shown_ = shown; }

  private:
    bool shown_ = false;
};

} // namespace tb
