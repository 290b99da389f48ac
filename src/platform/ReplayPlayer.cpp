// The replay loop: steps applied to the top dialog, answers handed to boxes, the event log.
#include "platform/ReplayPlayer.h"

#include "platform/DialogDump.h"

namespace tb {

namespace {

// Pops the dialog from the stack and tells the backend, also when a failure unwinds the run.
class RunScope {
  public:
    // Plays a script against modal dialogs in place of a user. AddScript queues steps, and
    // RunModal puts a dialog on the stack and takes steps from the front until the dialog ends.
    // While a step is being played, the program can open another dialog or a box; these draw on
    // the same queue, so the script must list steps in the order they are needed. Events go
    // through Log, and any mismatch goes through Fail, which throws and unwinds the open runs.
    RunScope(std::vector<Dialog*>& stack, Dialog& dialog, ReplayHooks& hooks)
        : stack_(stack), dialog_(dialog), hooks_(hooks) {
        stack_.push_back(&dialog_);
        hooks_.Opened(dialog_);
    }
    // The pop comes last, so the dialog is still on the stack while its timers stop and the
    // backend hears of the closing.
    ~RunScope() {
        dialog_.KillAllTimers();
        hooks_.Closed(dialog_);
        stack_.pop_back();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

  private:
    std::vector<Dialog*>& stack_;
    Dialog& dialog_;
    ReplayHooks& hooks_;
};

LogEvent ChoiceJson(const FileChoice& choice) {
    return {{"mode", choice.save ? "save" : "open"},
            {"filter", choice.filter},
            {"name", choice.defaultName},
            {"extension", choice.defaultExtension},
            {"folder", choice.folder},
            {"hideReadOnly", choice.hideReadOnly},
            {"askOverwrite", choice.askOverwrite},
            {"askCreate", choice.askCreate}};
}

} // namespace

// Parses into a local list first, so a script with an error adds no steps. Further scripts queue
// up behind the steps already waiting.
bool ReplayPlayer::AddScript(const std::string& text, std::string& error) {
    std::vector<ReplayStep> steps;
    if (!ParseReplayScript(text, steps, error))
        return false;
    for (ReplayStep& step : steps)
        steps_.push_back(std::move(step));
    return true;
}

void ReplayPlayer::Log(LogEvent event) {
    // The sink must see the event before the next statement moves it into the log.
    if (sink_)
        sink_(event);
    log_.push_back(std::move(event));
}

// Does not return. Callers rely on that: the code after a failed check goes on to read the front
// of the queue or use the step.
void ReplayPlayer::Fail(const std::string& message) {
    Log({{"event", "error"}, {"message", message}});
    throw ReplayFailure(message);
}

std::string ReplayPlayer::TopName() const {
    return stack_.empty() ? "no dialog" : "dialog " + std::to_string(stack_.back()->id());
}

// Without an owner the event is credited to the top dialog, or to 0 when none is open.
int ReplayPlayer::OwnerId(Dialog* owner) const {
    if (owner)
        return owner->id();
    return stack_.empty() ? 0 : stack_.back()->id();
}

int ReplayPlayer::RunModal(Dialog& dialog, ReplayHooks& hooks) {
    dialog.BeginRun();
    Log({{"event", "open"}, {"dialog", dialog.id()}, {"caption", dialog.caption()}});
    {
        // The inner block ends before the close event is logged, so the scope's cleanup comes
        // first.
        RunScope scope(stack_, dialog, hooks);
        DialogDriver(dialog).Init();
        if (int missing = dialog.TakeMissingControl())
            Fail("dialog " + std::to_string(dialog.id()) + " used control " +
                 std::to_string(missing) + ", which it does not have, while initialising");
        hooks.Changed(dialog);
        // A dialog that ends itself during Init takes no steps and leaves them for whatever runs
        // next.
        while (!dialog.HasEnded()) {
            if (steps_.empty())
                Fail("the script ended while dialog " + std::to_string(dialog.id()) + " waits");
            // The step leaves the queue before it is played, because playing it may re-enter
            // RunModal or TakeAnswer, which read from the same front.
            ReplayStep step = std::move(steps_.front());
            steps_.pop_front();
            Play(step, dialog, hooks);
        }
    }
    Log({{"event", "close"}, {"dialog", dialog.id()}, {"result", dialog.result()}});
    return dialog.result();
}

// Passes true when the field is secret, and also when it cannot be found on the top dialog, so an
// unknown field is treated as secret.
std::string ReplayPlayer::Describe(const ReplayStep& step) const {
    const Dialog* top = this->top();
    const bool onTop = top && (!step.dialog || *step.dialog == top->id());
    const Control* field = onTop ? top->FindControl(step.id) : nullptr;
    return step.Describe(!field || field->IsSecret());
}

void ReplayPlayer::Play(ReplayStep& step, Dialog& top, ReplayHooks& hooks) {
    // Answers are consumed by TakeAnswer while a box waits; one that reaches this point means the
    // program did not ask for it.
    if (step.action == StepAction::Answer || step.action == StepAction::File)
        Fail(Describe(step) + ": no message box, question or file chooser waits on " + TopName());
    // A step that names no dialog applies to whichever is on top.
    if (step.dialog && *step.dialog != top.id())
        Fail(Describe(step) + ": expects dialog " + std::to_string(*step.dialog) + " on top, but " +
             TopName() + " is");
    ActionResult result = Apply(step, top, hooks);
    if (!result.ok())
        Fail(Describe(step) + ": " + result.error);
    // Checked after the action, since it is the dialog's own handlers that may have asked for a
    // control it lacks.
    if (int missing = top.TakeMissingControl())
        Fail(Describe(step) + ": dialog " + std::to_string(top.id()) + " used control " +
             std::to_string(missing) + ", which it does not have");
    hooks.Changed(top);
}

ActionResult ReplayPlayer::Apply(ReplayStep& step, Dialog& top, ReplayHooks& hooks) {
    DialogDriver driver(top);
    switch (step.action) {
    case StepAction::Select:
        // An index takes precedence over text; a step without an index must carry text.
        return step.index ? driver.Select(step.id, *step.index)
                          : driver.SelectText(step.id, *step.text);
    case StepAction::Type:
        return driver.Type(step.id, *step.text, step.caret);
    case StepAction::Keys:
        return driver.Keys(step.id, *step.text);
    case StepAction::Click:
        return driver.Click(step.id);
    case StepAction::Tap:
        // A non-zero id taps that control. Otherwise the point is made relative to the dialog:
        // 50,80 on a dialog whose corner is at 10,30 becomes 40,50.
        if (step.id)
            return driver.Tap(step.id);
        // Scripts give screen pixels; popups sit lower on the screen than their own origin.
        return driver.TapAt({*step.x - top.rect().left, *step.y - top.rect().top});
    case StepAction::Check:
        return driver.Check(step.id, step.value);
    case StepAction::Date:
        return driver.PickDate(step.id, step.date);
    case StepAction::Scroll:
        return driver.Scroll(step.id, step.request, step.thumb);
    case StepAction::Menu:
        return driver.Menu(step.id);
    case StepAction::Tab: {
        ActionResult result = driver.Tab(step.back);
        // Reads the focus after the move, and logs it only if the move succeeded.
        if (result.ok())
            Log({{"event", "focus"}, {"dialog", top.id()}, {"id", top.focus()}});
        return result;
    }
    case StepAction::Enter:
        return driver.Enter();
    case StepAction::Cancel:
        return driver.Cancel();
    case StepAction::Close:
        return driver.Close();
    case StepAction::Help:
        // Logged before the call, so it precedes any events the help handler causes.
        Log({{"event", "help"}, {"dialog", top.id()}});
        return driver.Help();
    case StepAction::Timer:
        return driver.Timer(step.id);
    case StepAction::Panel:
        inputPanel_.SetShown(step.value);
        return ActionResult::Done();
    case StepAction::Dump: {
        LogEvent event = {{"event", "dump"}};
        event.update(DumpDialog(top));
        Log(std::move(event));
        return ActionResult::Done();
    }
    case StepAction::Expect:
        return Expect(step, top);
    case StepAction::Screenshot: {
        // Tells the backend about the dialog's present state before the picture is taken.
        hooks.Changed(top);
        ActionResult result = hooks.Screenshot(step.path);
        return result;
    }
    case StepAction::Call:
        if (step.call)
            step.call(top);
        return ActionResult::Done();
    // Play has already refused these two, so they share the failure below.
    case StepAction::Answer:
    case StepAction::File:
        break;
    }
    return ActionResult::Fail("this step does not apply here");
}

// Checks only the fields the step names against the control's dump, and stops at the first that is
// missing or differs.
ActionResult ReplayPlayer::Expect(const ReplayStep& step, Dialog& top) {
    const Control* control = top.FindControl(step.id);
    if (!control)
        return ActionResult::Fail("dialog " + std::to_string(top.id()) + " has no control " +
                                  std::to_string(step.id));
    LogEvent actual = DumpControl(top, *control);
    for (const auto& [key, written] : step.source.items()) {
        // Goes through text so that both sides are compared as LogEvent values.
        LogEvent wanted = LogEvent::parse(written.dump());
        if (key == "do" || key == "dialog" || key == "id")
            continue;
        // Scripts say "index" where the dump says "selection"; error messages keep the script's
        // word.
        std::string field = key == "index" ? "selection" : key;
        if (!actual.contains(field))
            return ActionResult::Fail("control " + std::to_string(step.id) + " has no \"" + key +
                                      "\"");
        if (actual[field] == wanted)
            continue;
        // Neither text may enter the message, because Fail writes it to the log.
        if (control->IsSecret() && field == "text")
            return ActionResult::Fail("control " + std::to_string(step.id) +
                                      " holds another text (a secret field's text is not shown)");
        return ActionResult::Fail("control " + std::to_string(step.id) + " has " + key + " " +
                                  actual[field].dump() + ", not " + wanted.dump());
    }
    return ActionResult::Done();
}

// Accepts either kind of answer and leaves it to the caller to check that the kind fits. The
// waiting text serves only the error messages.
ReplayStep ReplayPlayer::TakeAnswer(const std::string& waiting) {
    if (steps_.empty())
        Fail("the script ended while " + waiting + " waits on " + TopName());
    ReplayStep& next = steps_.front();
    if (next.action != StepAction::Answer && next.action != StepAction::File)
        Fail(waiting + " waits for an answer on " + TopName() + ", but the next step is " +
             Describe(next));
    // Moved out before the pop, which destroys the element that next refers to.
    ReplayStep answer = std::move(next);
    steps_.pop_front();
    return answer;
}

void ReplayPlayer::WaitPopup(bool shown, const std::string& text) {
    // Hiding a popup that is not shown logs nothing, while each call to show one is logged, even
    // if one is already up.
    if (!shown && !waitPopupShown_)
        return;
    waitPopupShown_ = shown;
    if (shown)
        Log({{"event", "wait"}, {"shown", true}, {"text", text}});
    else
        Log({{"event", "wait"}, {"shown", false}});
}

void ReplayPlayer::Message(Dialog* owner, const std::string& text) {
    std::string waiting = "the message box \"" + text + "\"";
    ReplayStep answer = TakeAnswer(waiting);
    if (answer.action != StepAction::Answer || answer.answer != "ok")
        Fail(Describe(answer) + ": " + waiting + " takes {\"answer\": \"ok\"}");
    Log({{"event", "message"}, {"dialog", OwnerId(owner)}, {"text", text}, {"answer", "ok"}});
}

bool ReplayPlayer::Question(Dialog* owner, const std::string& text) {
    std::string waiting = "the question \"" + text + "\"";
    ReplayStep answer = TakeAnswer(waiting);
    // Rejects "ok" alone among the answers; of the rest, only "yes" returns true.
    if (answer.action != StepAction::Answer || answer.answer == "ok")
        Fail(Describe(answer) + ": " + waiting + " takes {\"answer\": \"yes\"} or \"no\"");
    Log({{"event", "question"},
         {"dialog", OwnerId(owner)},
         {"text", text},
         {"answer", answer.answer}});
    return answer.answer == "yes";
}

// A null file in the script comes back as nullopt and is logged as a null answer, next to the
// details of the choice offered.
std::optional<std::string> ReplayPlayer::File(Dialog* owner, const FileChoice& choice) {
    std::string waiting = std::string("the ") + (choice.save ? "save" : "open") + " file chooser";
    ReplayStep answer = TakeAnswer(waiting);
    if (answer.action != StepAction::File)
        Fail(Describe(answer) + ": " + waiting + " takes {\"file\": PATH} or {\"file\": null}");
    LogEvent event = {{"event", "file"}, {"dialog", OwnerId(owner)}};
    event.update(ChoiceJson(choice));
    event["answer"] = answer.file ? LogEvent(*answer.file) : LogEvent(nullptr);
    Log(std::move(event));
    return answer.file;
}

} // namespace tb
