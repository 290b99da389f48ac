// The demonstration screen through the scripted backend, and the demo replay script end to end.
#include "entry/DemoDlg.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ScriptedBackend.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

class DemoDlgTest : public ::testing::Test {
  protected:
    FakePlatform fake_;
    ScriptedBackend ui_{fake_.inputPanel()};
    CDemoDlg demo_{ui_, fake_.platform()};

    int Run(const std::string& script) {
        ui_.Script(script);
        return demo_.DoModal();
    }
};

TEST(DemoAmountText, AcceptsDigitsWithOneDotAndTwoDecimals) {
    for (const char* good : {"", "0", "12.", "12.5", "12.50", ".5"})
        EXPECT_TRUE(IsDemoAmountText(good)) << good;
    for (const char* bad : {"-1", "1.2.3", "12.505", "1a", " 1"})
        EXPECT_FALSE(IsDemoAmountText(bad)) << bad;
}

TEST_F(DemoDlgTest, AmountFieldRefusesWhatIsNotAnAmountAndColoursBySign) {
    Run(R"(
{"do": "keys", "id": 1004, "text": "12.a5-.0"}
{"do": "expect", "id": 1004, "text": "12.50", "color": "#ff0000"}
{"do": "select", "id": 1000, "text": "Income"}
{"do": "expect", "id": 1004, "color": "#000000"}
{"do": "expect", "id": 1022, "text": "12.50", "color": "#000000"}
{"do": "cancel"}
)");
    EXPECT_EQ(ui_.log().back()["event"], "close");
}

TEST_F(DemoDlgTest, ScrollBarMovesTheFirstVisibleRow) {
    Run(R"(
{"do": "scroll", "id": 1469, "request": "pagedown"}
{"do": "scroll", "id": 1469, "request": "pagedown"}
{"do": "cancel"}
)");
    // 12 rows, 5 shown: the last page starts at row 7.
    EXPECT_EQ(demo_.topRow(), 7);
    EXPECT_THAT(ScriptedBackend::Drawing(demo_, 1021), ::testing::Contains(HasSubstr("'Op 8'")));
}

TEST_F(DemoDlgTest, ChoicePopupRunsNestedAndFillsTheMemo) {
    EXPECT_EQ(Run(R"(
{"dialog": 900, "do": "click", "id": 1011}
{"dialog": 901, "do": "enter"}
{"dialog": 901, "do": "click", "id": 1042}
{"dialog": 900, "do": "expect", "id": 1010, "text": "Essence"}
{"do": "click", "id": 1011}
{"dialog": 901, "do": "click", "id": 1210}
{"dialog": 900, "do": "expect", "id": 1010, "text": "Essence"}
{"do": "enter"}
)"),
              kResultOk);
}

TEST_F(DemoDlgTest, FutureDateIsRefusedAndThePreviousOnePutBack) {
    Run(R"(
{"do": "date", "id": 1003, "value": "2004-03-01"}
{"do": "date", "id": 1003, "value": "2004-03-09"}
{"answer": "ok"}
{"do": "expect", "id": 1003, "date": "2004-03-01T00:00:00"}
{"do": "cancel"}
)");
    EXPECT_EQ(ui_.Events("message").size(), 1u);
}

TEST_F(DemoDlgTest, TimerClosesTheWaitPopup) {
    Run(R"(
{"do": "click", "id": 1023}
{"do": "timer", "id": 1}
{"do": "expect", "id": 1023, "text": "Fini"}
{"do": "cancel"}
)");
    auto waits = ui_.Events("wait");
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0]["text"], "Your PDA is calculating");
    EXPECT_FALSE(demo_.HasTimer(1));
}

TEST(DemoReplay, TheDemoScriptPlaysToTheEnd) {
    std::string source = __FILE__;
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
    EXPECT_EQ(ui.Events("open").size(), 2u);
    EXPECT_EQ(ui.Events("dump").size(), 1u);
}

} // namespace
} // namespace tb::testing
