// The repetition screen through the scripted backend, and the choice it returns.
#include "entry/CRepeatDlg.h"

#include "LedgerScreenFixture.h"
#include "entry/RepeatChoice.h"

namespace tb::testing {
namespace {

class RepeatDlg : public LedgerScreenFixture {
  protected:
    RepeatChoice Run(RepeatChoice before, const std::string& script, int expectedResult) {
        ui.Script(script);
        CRepeatDlg dialog(ui, app, before.repeatSettings, before.repeatCount);
        EXPECT_EQ(dialog.DoModal(), expectedResult);
        EXPECT_TRUE(ui.player().Finished());
        return {dialog.repeatSettings(), dialog.repeatCount()};
    }
};

TEST_F(RepeatDlg, OpensOnThePeriodWithTheBoxTickedAndNoCountForAnEndlessSeries) {
    Run({kPeriodTwoMonths | kRepeatIndefinitely, 0}, R"(
{"dialog": 135, "do": "expect", "id": 1000, "text": "2 months", "index": 3}
{"do": "expect", "id": 1039, "checked": true, "text": "Indefinitely"}
{"do": "expect", "id": 1040, "visible": false}
{"do": "check", "id": 1039, "value": false}
{"do": "expect", "id": 1040, "visible": true, "text": "0"}
{"do": "cancel"}
)",
        kResultCancel);
}

TEST_F(RepeatDlg, ReturnsThePeriodCodeAndCountChosen) {
    struct Case {
        RepeatChoice before;
        const char* script;
        RepeatChoice after;
    } cases[] = {
        {{kPeriodMonth, 2},
         R"({"do": "select", "id": 1000, "text": "week"}
{"do": "type", "id": 1040, "text": "4"}
{"do": "click", "id": 4})",
         {kPeriodWeek, 4}},
        {{kPeriodMonth, 2},
         R"({"do": "check", "id": 1039, "value": true}
{"do": "enter"})",
         {kPeriodMonth | kRepeatIndefinitely, 0}},
        {{kPeriodYear | kRepeatIndefinitely, 0},
         R"({"do": "check", "id": 1039, "value": false}
{"do": "type", "id": 1040, "text": "3"}
{"do": "select", "id": 1000, "index": 0}
{"do": "enter"})",
         {kPeriodDay, 3}},
        // An empty count keeps the count the screen was opened with.
        {{kPeriodSixMonths, 7},
         R"({"do": "type", "id": 1040, "text": ""}
{"do": "enter"})",
         {kPeriodSixMonths, 7}},
        // A period without next date is not in the list; OK leaves it.
        {{kPeriodNoNextDate + 1, 5},
         R"({"do": "expect", "id": 1000, "index": -1}
{"do": "enter"})",
         {kPeriodNoNextDate + 1, 5}},
    };
    for (const Case& c : cases) {
        RepeatChoice after = Run(c.before, c.script, kResultOk);
        EXPECT_EQ(after.repeatSettings, c.after.repeatSettings) << c.script;
        EXPECT_EQ(after.repeatCount, c.after.repeatCount) << c.script;
    }
}

TEST_F(RepeatDlg, CountTakesDigitsOnlyAndCancelChangesNothing) {
    RepeatChoice after = Run({kPeriodWeek, 3}, R"(
{"do": "expect", "id": 1040, "text": "3"}
{"do": "type", "id": 1040, "text": "3a"}
{"do": "expect", "id": 1040, "text": "3"}
{"do": "type", "id": 1040, "text": "31"}
{"do": "keys", "id": 1040, "text": "-a2"}
{"do": "expect", "id": 1040, "text": "312"}
{"do": "select", "id": 1000, "text": "year"}
{"do": "click", "id": 1210}
)",
                             kResultCancel);
    EXPECT_EQ(after.repeatSettings, kPeriodWeek);
    EXPECT_EQ(after.repeatCount, 3);
}

TEST(ReadRepeatCount, ReadsDigitsThatFitTheCount) {
    EXPECT_EQ(ReadRepeatCount("12"), 12);
    EXPECT_EQ(ReadRepeatCount("0"), 0);
    EXPECT_EQ(ReadRepeatCount(""), std::nullopt);
    EXPECT_EQ(ReadRepeatCount("99999999999"), std::nullopt);
}

} // namespace
} // namespace tb::testing
