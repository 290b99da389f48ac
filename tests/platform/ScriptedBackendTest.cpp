// Dialogs run on the scripted backend: nested modal runs, answers, dumps, C++ checks, and scripts
// that stop with a message naming the dialog and the step.
#include "platform/ScriptedBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DialogTestDialogs.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Asks questions, shows a message and chooses a file from its menu-less buttons and Enter.
class AskingDialog final : public Dialog {
  public:
    // It borrows the popup's template, so in scripts and messages it appears as dialog 501 and its
    // button as control 21.
    explicit AskingDialog(DialogBackend& backend) : Dialog(backend, kPopupTemplate) {}
    std::vector<std::string> seen;

  protected:
    // The command number is ignored, so each press runs the same three boxes in turn. A script
    // must therefore supply an answer to the question, an "ok" for the message and a file, in that
    // order.
    void OnCommand(int) override {
        seen.push_back(Question("Delete?") ? "yes" : "no");
        MessageBox("Done.");
        FileChoice choice;
        choice.save = true;
        choice.defaultExtension = "csv";
        auto file = ChooseFile(choice);
        // An empty result means the chooser was cancelled, and it is recorded as a word so that a
        // test can compare the whole list.
        seen.push_back(file.value_or("cancelled"));
    }
};

// A sign-in form: a password field, a name field and a read-only field.
inline constexpr int kSignInDialog = 502;
// The tests' scripts name these controls by number, so a changed value here must also be changed
// in the script texts.
enum SignInControl { kSecret = 30, kName = 31, kShownOnly = 32 };
inline constexpr ControlTemplate kSignInControls[] = {
    {kSecret, ControlKind::Edit, {0, 0, 80, 12}, "", 0, kStylePassword},
    {kName, ControlKind::Edit, {0, 14, 80, 12}},
    {kShownOnly, ControlKind::Edit, {0, 28, 80, 12}, "", 0, kStyleReadOnly},
};
inline constexpr DialogTemplate kSignInTemplate{
    kSignInDialog, {0, 0, 160, 156}, "Sign in", kSignInControls};

class SignInDialog final : public Dialog {
  public:
    explicit SignInDialog(DialogBackend& backend) : Dialog(backend, kSignInTemplate) {}
};

class ScriptedBackendTest : public ::testing::Test {
  protected:
    // The panel state must be declared before the backend, which is built from it; members are
    // created in the order of their declaration.
    InputPanelState panel_;
    ScriptedBackend ui_{panel_};

    // Runs the dialog and returns the message that stopped it. A run that ends normally returns a
    // plain phrase, so the caller's text comparison fails with something readable. Other
    // exceptions pass through.
    std::string FailureOf(Dialog& dialog) {
        try {
            dialog.DoModal();
        } catch (const ReplayFailure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

// Clicking 23 opens the popup inside the form's own command handler. The popup's modal run then
// takes the next step from the same script, and when it closes, the form continues with the step
// after that.
TEST_F(ScriptedBackendTest, NestedModalDialogsPlayTheirOwnSteps) {
    FormDialog form(ui_);
    ui_.Script(R"(
{"dialog": 500, "do": "type", "id": 12, "text": "42"}
{"dialog": 500, "do": "click", "id": 23}
{"dialog": 501, "do": "click", "id": 21}
{"dialog": 500, "do": "cancel"}
)");
    EXPECT_EQ(form.DoModal(), kResultCancel);
    EXPECT_EQ(form.popupResult, PopupDialog::kButtonResult);
    EXPECT_EQ(form.Text(kAmount), "42");
    std::vector<std::string> lines;
    for (const auto& event : ui_.log())
        lines.push_back(event.dump());
    // The events are compared as whole lines, so the order of the runs and the results both count:
    // the popup closes with 7 before the form closes with 2.
    EXPECT_THAT(lines, ::testing::ElementsAre(R"({"event":"open","dialog":500,"caption":"Form"})",
                                              R"({"event":"open","dialog":501,"caption":"Popup"})",
                                              R"({"event":"close","dialog":501,"result":7})",
                                              R"({"event":"close","dialog":500,"result":2})"));
}

// The tap is given in screen pixels. At 65 pixels for 40 units, the button's top, 10 units into
// the popup, is about 16 pixels below the popup's edge; y = 85 is 20 pixels below it and so hits
// the button.
TEST_F(ScriptedBackendTest, TapsAtScreenPixelsReachPopupsWhereTheyAre) {
    FormDialog form(ui_);
    // The popup starts 40 units (65 pixels) down the screen; its button 10 units into it.
    ui_.Script(R"(
{"do": "click", "id": 23}
{"dialog": 501, "do": "tap", "x": 20, "y": 85}
{"dialog": 500, "do": "cancel"}
)");
    form.DoModal();
    EXPECT_EQ(form.popupResult, PopupDialog::kButtonResult);
}

// The dialog stays open after its command, so the button can be pressed twice, and each press uses
// up three answers. The first round refuses and saves, the second agrees and cancels the chooser.
TEST_F(ScriptedBackendTest, AnswersGoToTheBoxesInTurnAndAreLogged) {
    AskingDialog asking(ui_);
    ui_.Script(R"(
{"do": "click", "id": 21}
{"answer": "no"}
{"answer": "ok"}
{"file": "/tmp/out.csv"}
{"do": "click", "id": 21}
{"answer": "yes"}
{"answer": "ok"}
{"file": null}
{"do": "enter"}
)");
    EXPECT_EQ(asking.DoModal(), kResultOk);
    EXPECT_THAT(asking.seen, ::testing::ElementsAre("no", "/tmp/out.csv", "yes", "cancelled"));
    auto questions = ui_.Events("question");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0]["text"], "Delete?");
    EXPECT_EQ(questions[1]["answer"], "yes");
    auto files = ui_.Events("file");
    ASSERT_EQ(files.size(), 2u);
    // The mode and extension come from the choice the dialog filled in, so the log shows what was
    // asked as well as what was answered.
    EXPECT_EQ(files[0]["mode"], "save");
    EXPECT_EQ(files[0]["extension"], "csv");
    // A cancelled chooser is still logged, with a null answer in place of a path.
    EXPECT_TRUE(files[1]["answer"].is_null());
    EXPECT_EQ(ui_.Events("message").at(0)["text"], "Done.");
}

TEST_F(ScriptedBackendTest, DumpReportsTheStateOfEveryControl) {
    FormDialog form(ui_);
    ui_.Script(R"(
{"do": "select", "id": 10, "index": 1}
{"do": "scroll", "id": 19, "request": "bottom"}
{"do": "date", "id": 18, "value": "2004-03-05"}
{"do": "dump"}
{"do": "cancel"}
)");
    form.DoModal();
    auto dump = ui_.Events("dump").at(0);
    // Looks a control up by its id in the dump. An unknown id gives an empty event, so the
    // comparison that follows fails instead of reading a wrong control.
    auto control = [&](int id) {
        for (const auto& c : dump["controls"])
            if (c["id"] == id)
                return c;
        return LogEvent();
    };
    EXPECT_EQ(control(kKinds)["text"], "Income");
    EXPECT_EQ(control(kKinds)["items"].size(), 3u);
    EXPECT_EQ(control(kBar)["scroll"]["position"], 2);
    EXPECT_EQ(control(kBar)["scroll"]["page"], 10);
    // The step gives only a day, so the time part comes out as midnight.
    EXPECT_EQ(control(kDay)["date"], "2004-03-05T00:00:00");
    EXPECT_EQ(control(kMemo)["limit"], 5);
    EXPECT_EQ(control(kAmount)["color"], "#000000");
    // Owner-drawn controls carry their display list (this form draws nothing).
    EXPECT_TRUE(control(kButton)["drawing"].is_array());
}

TEST_F(ScriptedBackendTest, CppChecksRunOnTheTopDialog) {
    FormDialog form(ui_);
    int checked = 0;
    ui_.Script(R"({"do": "check", "id": 14, "value": true})");
    // Script and Then add to one queue, so the order of these calls is the order of play: the box
    // is ticked, the check sees it, and only then does Enter close the form.
    ui_.Then(kFormDialog, [&](Dialog& top) {
        EXPECT_TRUE(top.IsChecked(kTick));
        ++checked;
    });
    ui_.Script(R"({"do": "enter"})");
    form.DoModal();
    // Without this count the test would also pass if the check were skipped.
    EXPECT_EQ(checked, 1);
}

TEST_F(ScriptedBackendTest, TimersFireOnlyWhenSetAndTheScriptSaysSo) {
    FormDialog form(ui_);
    // No dialog number is given, so the step runs on whichever dialog is on top. It comes first in
    // the queue so that the dump already lists the timer.
    ui_.Then(std::nullopt, [](Dialog& top) { top.SetTimer(3, 1200); });
    ui_.Script(R"(
{"do": "dump"}
{"do": "timer", "id": 3}
{"do": "enter"}
)");
    form.DoModal();
    // The timer is set to 1200 ms, but it is the script's "timer" step that fires it, so the test
    // does not depend on the clock.
    EXPECT_EQ(form.events.back(), "timer 3");
    EXPECT_EQ(ui_.Events("dump").at(0)["timers"], LogEvent::parse(R"([{"id": 3, "ms": 1200}])"));
    EXPECT_FALSE(form.HasTimer(3)); // a closed dialog keeps no timer
}

struct FailureCase {
    const char* script;
    const char* message;
};

TEST_F(ScriptedBackendTest, StepsThatCannotApplyStopTheRunNamingDialogAndStep) {
    const FailureCase cases[] = {
        {R"({"do": "type", "id": 12, "text": "1"})", "the script ended while dialog 500 waits"},
        {R"({"dialog": 501, "do": "enter"})",
         "line 1: {\"dialog\":501,\"do\":\"enter\"}: expects dialog 501 on top, but dialog 500 is"},
        {R"({"do": "click", "id": 77})",
         "line 1: {\"do\":\"click\",\"id\":77}: dialog 500 has no control 77"},
        {R"({"answer": "ok"})", "no message box, question or file chooser waits on dialog 500"},
        {"{\"do\": \"click\", \"id\": 23}\n{\"dialog\": 500, \"do\": \"enter\"}",
         "line 2: {\"dialog\":500,\"do\":\"enter\"}: expects dialog 500 on top, but dialog 501 is"},
        {R"({"do": "expect", "id": 12, "text": "9"})", "control 12 has text \"\", not \"9\""},
    };
    for (const FailureCase& c : cases) {
        // Each case gets its own backend, since a failed run can leave steps unplayed that would
        // otherwise reach the next case.
        ScriptedBackend ui(panel_);
        FormDialog form(ui);
        // The text stays empty if nothing is thrown, and an empty text fails the comparison below.
        std::string failure;
        try {
            ui.Script(c.script);
            form.DoModal();
        } catch (const ReplayFailure& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, HasSubstr(c.message)) << c.script;
    }
}

TEST_F(ScriptedBackendTest, SecretFieldsNeverReachTheLogDumpsOrFailures) {
    const std::string kSecretText = "hunter2";
    // Each script types the secret, dumps, and ends with a step that fails.
    const std::string kTyped = R"x(
{"do": "type", "id": 30, "text": "hunter2"}
{"do": "type", "id": 31, "text": "Alice"}
{"do": "expect", "id": 30, "text": "(hidden)"}
{"do": "dump"}
)x";
    const FailureCase cases[] = {
        {R"({"do": "expect", "id": 30, "text": "hunter2x"})", "control 30 holds another text"},
        {R"({"dialog": 501, "do": "type", "id": 30, "text": "hunter2"})",
         R"x("text":"(hidden)"}: expects dialog 501 on top)x"},
        {R"({"do": "type", "id": 77, "text": "hunter2"})",
         R"x("text":"(hidden)"}: dialog 502 has no control 77)x"},
        {R"({"answer": "ok"})", "no message box"},
    };
    for (const FailureCase& c : cases) {
        ScriptedBackend ui(panel_);
        SignInDialog dialog(ui);
        std::string failure;
        try {
            // The shared steps must all succeed, so that it is the added last step that stops the
            // run. They include an "expect" that matches the password field against "(hidden)",
            // not against its real text.
            ui.Script(kTyped + c.script);
            dialog.DoModal();
        } catch (const ReplayFailure& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, HasSubstr(c.message)) << c.script;
        // The control itself keeps the real text; it is replaced only where it would be shown.
        EXPECT_EQ(dialog.Text(kSecret), kSecretText); // typed, but never shown
        std::string log;
        for (const LogEvent& event : ui.log())
            log += event.dump() + "\n";
        // Finding the ordinary name and the placeholder proves that the fields did reach the log,
        // so the missing secret is not just the result of an empty log.
        EXPECT_THAT(log, HasSubstr("Alice"));
        EXPECT_THAT(log, HasSubstr("(hidden)"));
        EXPECT_THAT(log, Not(HasSubstr(kSecretText))) << c.script;
        EXPECT_THAT(failure, Not(HasSubstr(kSecretText))) << c.script;
    }
}

// The counterpart to the test above: control 32 is no password field, so the refused step is
// quoted with its text.
TEST_F(ScriptedBackendTest, PlainTextsStillShowInFailures) {
    SignInDialog dialog(ui_);
    ui_.Script(R"({"do": "type", "id": 32, "text": "Bob"})");
    EXPECT_THAT(FailureOf(dialog),
                HasSubstr(R"("text":"Bob"}: edit 32 of dialog 502 is read-only)"));
}

TEST_F(ScriptedBackendTest, BoxWithoutItsAnswerStopsTheRun) {
    AskingDialog asking(ui_);
    ui_.Script(R"(
{"do": "click", "id": 21}
{"do": "enter"}
)");
    EXPECT_THAT(FailureOf(asking),
                HasSubstr("the question \"Delete?\" waits for an answer on dialog 501, but the "
                          "next step is line 3"));
    // The failure is also the last entry in the log, so a log read on its own shows why the run
    // stopped.
    EXPECT_EQ(ui_.log().back()["event"], "error");
}

TEST_F(ScriptedBackendTest, WaitPopupIsLoggedWhenItComesAndGoes) {
    ui_.ShowWaitPopup("Tallybook is calculating");
    ui_.HideWaitPopup();
    // The popup is already gone, so hiding it again must add no event; that is why two are
    // expected and not three.
    ui_.HideWaitPopup();
    auto waits = ui_.Events("wait");
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0]["text"], "Tallybook is calculating");
    EXPECT_EQ(waits[1]["shown"], false);
}

} // namespace
} // namespace tb::testing
