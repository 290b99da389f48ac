// The scripted backend: runs dialogs headless by playing a script, answers boxes from it, and
// logs what happened. Tests and `tallybook --replay` use it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogBackend.h"
#include "platform/ReplayPlayer.h"

namespace tb {

class ScriptedBackend final : public DialogBackend, private ReplayHooks {
  public:
    // With its own player (tests), or playing a player owned elsewhere (the replay).
    explicit ScriptedBackend(InputPanel& inputPanel)
        : owned_(std::make_unique<ReplayPlayer>(inputPanel)), player_(*owned_) {}
    explicit ScriptedBackend(ReplayPlayer& player) : player_(player) {}

    // Appends JSON Lines steps; a wrong line raises ReplayFailure naming it.
    ScriptedBackend& Script(const std::string& jsonLines);
    // Appends a step that runs `check` on the top dialog (which must be `dialog` when given).
    ScriptedBackend& Then(std::optional<int> dialog, std::function<void(Dialog&)> check);
    ReplayPlayer& player() { return player_; }
    const std::vector<LogEvent>& log() const { return player_.log(); }
    // The log events of one kind ("message", "question", "open", ...), in order.
    std::vector<LogEvent> Events(const std::string& kind) const;
    // The display list of an owner-drawn control or picture.
    static std::vector<std::string> Drawing(Dialog& dialog, int id);

    int RunModal(Dialog& dialog) override;
    void ShowWaitPopup(const std::string& text) override;
    void HideWaitPopup() override;
    void MessageBox(Dialog* owner, const std::string& text) override;
    bool Question(Dialog* owner, const std::string& text) override;
    std::optional<std::string> ChooseFile(Dialog* owner, const FileChoice& choice) override;
    void StartTimer(Dialog&, int, int) override {}
    void StopTimer(Dialog&, int) override {}
    void Refresh(Dialog&) override {}

  private:
    // Headless: a screenshot is logged as not taken.
    ActionResult Screenshot(const std::string& path) override;

    std::unique_ptr<ReplayPlayer> owned_;
    ReplayPlayer& player_;
};

} // namespace tb
