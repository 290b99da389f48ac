// Replay steps written with the named ids instead of JSON assembled from strings: the JSON Lines
// a ScriptedBackend plays. `On` names the dialog the following steps expect on top.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tb::testing {

class ScriptBuilder {
  public:
    // The following steps expect dialog `dialog` on top; kAnyDialog lifts that.
    static constexpr int kAnyDialog = 0;
    ScriptBuilder& On(int dialog);

    ScriptBuilder& Select(int id, int index);
    ScriptBuilder& Select(int id, const std::string& text);
    ScriptBuilder& Type(int id, const std::string& text);
    ScriptBuilder& Keys(int id, const std::string& text);
    ScriptBuilder& Click(int id);
    ScriptBuilder& Tap(int id);
    ScriptBuilder& TapAt(int x, int y);
    ScriptBuilder& Check(int id, bool value);
    // "YYYY-MM-DD[THH:MM[:SS]]": sets the date and closes the calendar.
    ScriptBuilder& PickDate(int id, const std::string& value);
    // "lineup", "linedown", "pageup", "pagedown", "top", "bottom".
    ScriptBuilder& Scroll(int id, const std::string& request);
    ScriptBuilder& Menu(int command);
    ScriptBuilder& Timer(int id);
    // Tab, or Shift+Tab when `back`: the replay logs the control it reaches ("focus" events).
    ScriptBuilder& Tab(bool back = false);
    ScriptBuilder& Enter();
    ScriptBuilder& Cancel();
    // The window's close button.
    ScriptBuilder& Close();
    ScriptBuilder& Help();
    ScriptBuilder& Panel(bool shown);
    ScriptBuilder& Dump();
    ScriptBuilder& Screenshot(const std::string& path);
    // Fails unless the control's dump has these values ("text", "index", "visible", "items", ...).
    ScriptBuilder& Expect(int id, const nlohmann::json& fields);

    // Answers to the next message box, question or file chooser; they name no dialog.
    ScriptBuilder& AnswerOk();
    ScriptBuilder& AnswerYes();
    ScriptBuilder& AnswerNo();
    ScriptBuilder& ChooseFile(const std::string& path);
    ScriptBuilder& CancelFileChoice();

    // The script as JSON Lines.
    std::string str() const;
    operator std::string() const { return str(); }

  private:
    ScriptBuilder& Step(const char* action, nlohmann::json fields = nlohmann::json::object());
    ScriptBuilder& Line(nlohmann::json step);

    int dialog_ = kAnyDialog;
    std::vector<nlohmann::json> steps_;
};

} // namespace tb::testing
