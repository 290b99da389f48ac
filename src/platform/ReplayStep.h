// One step of a replay script (a JSON line), parsed: an action on the top dialog, an answer for
// the next message box, question or file chooser, or a C++ check in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Calendar.h"
#include "platform/ScrollRule.h"

namespace tb {

class Dialog;

enum class StepAction {
    Select, // "id", "index" or "text"
    Type,   // "id", "text", optional "caret"
    Keys,   // "id", "text": typed one character at a time
    Click,  // "id"
    Tap,    // "id", or "x" and "y"
    Check,  // "id", "value"
    Date,   // "id", "value" (YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS])
    Scroll, // "id", "request" or "thumb"
    Menu,   // "id" (the command)
    Tab,    // optional "back": true for Shift+Tab
    Enter,
    Cancel,
    Close, // the window's close button
    Help,
    Timer, // "id"
    Panel, // "value": shows or hides the on-screen keyboard
    Dump,
    Expect,     // "id" and any of "text", "index", "checked", "visible", "enabled", "items"
    Screenshot, // "path" (Qt backend)
    Answer,     // {"answer": "ok" | "yes" | "no"}
    File,       // {"file": "PATH"} or {"file": null}
    Call,       // tests: a function run on the top dialog
};

const char* StepActionName(StepAction action);

struct ReplayStep {
    StepAction action = StepAction::Dump;
    std::optional<int> dialog; // the dialog expected on top
    int id = 0;
    std::optional<int> index;
    std::optional<std::string> text;
    std::optional<int> caret;
    std::optional<int> x;
    std::optional<int> y;
    bool value = false;
    bool back = false; // Tab: towards the previous control
    LedgerDate date = 0;
    ScrollRequest request = ScrollRequest::LineDown;
    int thumb = 0;
    std::string path;
    std::string answer;              // "ok", "yes", "no"
    std::optional<std::string> file; // nullopt: the chooser is cancelled
    std::function<void(Dialog&)> call;
    nlohmann::json source; // the step as written
    int line = 0;          // 1-based line in the script; 0 for steps made in C++

    // "line 4: {...}" for messages; with hideText the step's "text" is not shown (it may be
    // what the user types into a password field).
    std::string Describe(bool hideText = false) const;
};

// Parses one JSON object; on failure returns nullopt and sets error.
std::optional<ReplayStep> ParseReplayStep(const nlohmann::json& object, std::string& error);

// Parses a JSON Lines script; blank lines and lines starting with '#' or '//' are skipped.
// On failure returns false and sets error to a message naming the line.
bool ParseReplayScript(const std::string& text, std::vector<ReplayStep>& steps, std::string& error);

} // namespace tb
