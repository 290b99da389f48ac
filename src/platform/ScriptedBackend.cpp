// Headless dialog runs driven by a script.
#include "platform/ScriptedBackend.h"

#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"

namespace tb {

// Adapts the dialog backend interface to a ReplayPlayer, which holds the queued steps and the log.
// Script and Then append steps and return the backend, so calls can be chained before a dialog is
// run. RunModal then plays them, and boxes and choosers opened meanwhile take their answers from
// the same queue, so steps must be queued in the order the dialogs will ask.
ScriptedBackend& ScriptedBackend::Script(const std::string& jsonLines) {
    std::string error;
    if (!player_.AddScript(jsonLines, error))
        throw ReplayFailure("script: " + error);
    return *this;
}

ScriptedBackend& ScriptedBackend::Then(std::optional<int> dialog,
                                       std::function<void(Dialog&)> check) {
    // The source stays null, so messages describe this step by its action name alone.
    ReplayStep step;
    step.action = StepAction::Call;
    step.dialog = dialog;
    step.call = std::move(check);
    player_.Add(std::move(step));
    return *this;
}

std::vector<LogEvent> ScriptedBackend::Events(const std::string& kind) const {
    std::vector<LogEvent> events;
    for (const LogEvent& event : player_.log()) {
        if (event.value("event", "") == kind)
            events.push_back(event);
    }
    return events;
}

std::vector<std::string> ScriptedBackend::Drawing(Dialog& dialog, int id) {
    RecordingSurface surface;
    DialogDriver(dialog).DrawControl(id, surface);
    return surface.operations();
}

int ScriptedBackend::RunModal(Dialog& dialog) {
    // The backend passes itself as the hooks, which is how a screenshot step reaches Screenshot
    // below.
    return player_.RunModal(dialog, *this);
}

void ScriptedBackend::ShowWaitPopup(const std::string& text) {
    player_.WaitPopup(true, text);
}

void ScriptedBackend::HideWaitPopup() {
    player_.WaitPopup(false, {});
}

void ScriptedBackend::MessageBox(Dialog* owner, const std::string& text) {
    player_.Message(owner, text);
}

bool ScriptedBackend::Question(Dialog* owner, const std::string& text) {
    return player_.Question(owner, text);
}

std::optional<std::string> ScriptedBackend::ChooseFile(Dialog* owner, const FileChoice& choice) {
    return player_.File(owner, choice);
}

ActionResult ScriptedBackend::Screenshot(const std::string& path) {
    // Nothing is written to path; the step still reports Done.
    player_.Log({{"event", "screenshot"}, {"path", path}, {"taken", false}});
    return ActionResult::Done();
}

} // namespace tb
