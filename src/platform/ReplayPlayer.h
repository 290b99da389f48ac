// Plays a replay script against the dialogs a backend runs: the modal loop of the scripted
// backend and of the Qt backend under --replay, the answers to message boxes, questions and file
// choosers, and the JSON Lines log of what happened.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/DialogDump.h"
#include "platform/ReplayStep.h"
#include "platform/SystemServices.h"

namespace tb {

// A step that cannot apply, or a script that ends while something waits. It unwinds every modal
// run back to the replay's caller; only scripted runs raise it.
class ReplayFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What differs between backends while a script plays.
class ReplayHooks {
  public:
    virtual ~ReplayHooks() = default;
    // A modal dialog is about to be initialised, and has closed.
    virtual void Opened(Dialog& /*dialog*/) {}
    virtual void Closed(Dialog& /*dialog*/) {}
    // The model may have changed: show it.
    virtual void Changed(Dialog& /*dialog*/) {}
    virtual ActionResult Screenshot(const std::string& path) = 0;
};

class ReplayPlayer {
  public:
    explicit ReplayPlayer(InputPanel& inputPanel) : inputPanel_(inputPanel) {}

    // Appends the steps of a JSON Lines script; false with error when a line is wrong.
    [[nodiscard]] bool AddScript(const std::string& text, std::string& error);
    void Add(ReplayStep step) { steps_.push_back(std::move(step)); }
    bool Finished() const { return steps_.empty(); }
    std::size_t StepsLeft() const { return steps_.size(); }

    // Every event is kept and also handed to the sink (the replay prints it as it happens).
    void SetSink(std::function<void(const LogEvent&)> sink) { sink_ = std::move(sink); }
    void Log(LogEvent event);
    const std::vector<LogEvent>& log() const { return log_; }

    // Runs a modal dialog: logs its opening, initialises it, plays steps until it ends, logs its
    // closing and returns its result.
    int RunModal(Dialog& dialog, ReplayHooks& hooks);
    Dialog* top() const { return stack_.empty() ? nullptr : stack_.back(); }

    // Logs the wait popup appearing with its text, and going; repeated hides are not logged.
    void WaitPopup(bool shown, const std::string& text);
    // The answer the script gives; each consumes the next step, which must be an answer.
    void Message(Dialog* owner, const std::string& text);
    bool Question(Dialog* owner, const std::string& text);
    std::optional<std::string> File(Dialog* owner, const FileChoice& choice);

    [[noreturn]] void Fail(const std::string& message);

  private:
    void Play(ReplayStep& step, Dialog& top, ReplayHooks& hooks);
    ActionResult Apply(ReplayStep& step, Dialog& top, ReplayHooks& hooks);
    ActionResult Expect(const ReplayStep& step, Dialog& top);
    ReplayStep TakeAnswer(const std::string& waiting);
    // The step for a message; its text shows only when it surely goes to a field that is not
    // secret: a field of the top dialog, which the step names or leaves unnamed.
    std::string Describe(const ReplayStep& step) const;
    int OwnerId(Dialog* owner) const;
    std::string TopName() const;

    InputPanel& inputPanel_;
    std::deque<ReplayStep> steps_;
    std::vector<Dialog*> stack_;
    std::vector<LogEvent> log_;
    std::function<void(const LogEvent&)> sink_;
    bool waitPopupShown_ = false;
};

} // namespace tb
