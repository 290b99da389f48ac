// The demonstration screen through the scripted backend, and the demo replay script end to end.
#include "entry/DemoDlg.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ScriptedBackend.h"
#include "resources/ids/DemoDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

// The members are built in the order they are declared: the backend takes its input panel from
// fake_, and the dialog takes both. Changing the order would hand out objects that are not yet
// constructed.
class DemoDlgTest : public ::testing::Test {
  protected:
    FakePlatform fake_;
    ScriptedBackend ui_{fake_.inputPanel()};
    // A member and not a local of Run, so tests can still ask for its top row, drawing or timers
    // after DoModal has returned.
    CDemoDlg demo_{ui_, fake_.platform()};

    int Run(const std::string& script) {
        ui_.Script(script);
        return demo_.DoModal();
    }
};

TEST(DemoAmountText, AcceptsDigitsWithOneDotAndTwoDecimals) {
    // Half-typed texts such as "" and "12." must pass, as the field checks the text while it is
    // being typed; refusing "12." would make "12.5" impossible to enter.
    for (const char* good : {"", "0", "12.", "12.5", "12.50", ".5"})
        EXPECT_TRUE(IsDemoAmountText(good)) << good;
    // Each text breaks one rule: a sign, a second dot, a third decimal, a letter, a leading blank.
    for (const char* bad : {"-1", "1.2.3", "12.505", "1a", " 1"})
        EXPECT_FALSE(IsDemoAmountText(bad)) << bad;
}

TEST_F(DemoDlgTest, AmountFieldRefusesWhatIsNotAnAmountAndColoursBySign) {
    // Keys arrive one at a time and a refused one leaves the text as it was: "12." drops the "a",
    // becomes "12.5", drops "-" and the second ".", and ends as "12.50". Switching the kind to
    // Income recolours the same amount from red to black.
    Run(ScriptBuilder()
            .Keys(DemoDlg::kAmountField, "12.a5-.0")
            .Expect(DemoDlg::kAmountField, {{"text", "12.50"}, {"color", "#ff0000"}})
            .Select(DemoDlg::kKindList, "Income")
            .Expect(DemoDlg::kAmountField, {{"color", "#000000"}})
            .Expect(DemoDlg::kAmountText, {{"text", "12.50"}, {"color", "#000000"}})
            .Cancel());
    EXPECT_EQ(ui_.log().back()["event"], "close");
}

TEST_F(DemoDlgTest, ScrollBarMovesTheFirstVisibleRow) {
    Run(ScriptBuilder()
            .Scroll(DemoDlg::kRowsBar, "pagedown")
            .Scroll(DemoDlg::kRowsBar, "pagedown")
            .Cancel());
    // 12 rows, 5 shown: the last page starts at row 7.
    EXPECT_EQ(demo_.topRow(), 7);
    // Rows count from 0 and the names from 1, so row 7 is the one drawn as 'Op 8'.
    EXPECT_THAT(ScriptedBackend::Drawing(demo_, DemoDlg::kRowsPanel),
                ::testing::Contains(HasSubstr("'Op 8'")));
}

TEST_F(DemoDlgTest, ChoicePopupRunsNestedAndFillsTheMemo) {
    // Enter neither closes the popup nor picks anything, so the click on the third choice still
    // finds it open. That choice fills the memo, and cancelling a second visit leaves the memo
    // unchanged.
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(DemoDlg::kDialog)
                      .Click(DemoDlg::kChoiceButton)
                      .On(DemoChoiceDlg::kDialog)
                      .Enter()
                      .Click(DemoChoiceDlg::kChoices[2])
                      .On(DemoDlg::kDialog)
                      .Expect(DemoDlg::kMemoField, {{"text", "Essence"}})
                      .Click(DemoDlg::kChoiceButton)
                      .On(DemoChoiceDlg::kDialog)
                      .Click(kControlCancel)
                      .On(DemoDlg::kDialog)
                      .Expect(DemoDlg::kMemoField, {{"text", "Essence"}})
                      .Enter()),
              kResultOk);
}

TEST_F(DemoDlgTest, FutureDateIsRefusedAndThePreviousOnePutBack) {
    // The first date is accepted and becomes the one to return to. The second lies after the fake
    // clock's today, so it brings up a message, and once that is answered the picker shows 1 March
    // again.
    Run(ScriptBuilder()
            .PickDate(DemoDlg::kDatePicker, "2004-03-01")
            .PickDate(DemoDlg::kDatePicker, "2004-03-09")
            .AnswerOk()
            .Expect(DemoDlg::kDatePicker, {{"date", "2004-03-01T00:00:00"}})
            .Cancel());
    EXPECT_EQ(ui_.Events("message").size(), 1u);
}

TEST_F(DemoDlgTest, TimerClosesTheWaitPopup) {
    // The script fires the timer itself, so the test does not wait in real time.
    Run(ScriptBuilder()
            .Click(DemoDlg::kTimerButton)
            .Timer(1)
            .Expect(DemoDlg::kTimerButton, {{"text", "Fini"}})
            .Cancel());
    auto waits = ui_.Events("wait");
    // One event for the popup going up and one for it coming down; the count is asserted because
    // the next line reads by index.
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0]["text"], "Tallybook is calculating");
    // The timer has to be stopped once it has done its work, or it would fire again.
    EXPECT_FALSE(demo_.HasTimer(1));
}

TEST(DemoReplay, TheDemoScriptPlaysToTheEnd) {
    std::string source = __FILE__;
    // Finds the script from this source file's own path, cut at the last "/tests/". The test
    // therefore needs the source tree in place where it runs.
    std::string path = source.substr(0, source.rfind("/tests/")) + "/scripts/demo.jsonl";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();

    FakePlatform fake;
    ScriptedBackend ui(fake.inputPanel());
    ui.Script(text.str());
    CDemoDlg demo(ui, fake.platform());
    EXPECT_EQ(demo.DoModal(), kResultOk);
    EXPECT_TRUE(ui.player().Finished());
    // These counts are tied to the content of demo.jsonl: a popup or dump added to the script has
    // to be added here as well.
    EXPECT_EQ(ui.Events("open").size(), 2u);
    EXPECT_EQ(ui.Events("dump").size(), 1u);
}

} // namespace
} // namespace tb::testing
