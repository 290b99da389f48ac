// The repetition screen through the scripted backend, and the choice it returns.
#include "entry/CRepeatDlg.h"

#include "LedgerScreenFixture.h"
#include "entry/RepeatChoice.h"
#include "resources/ids/RepeatDlgIds.h"

namespace tb::testing {
namespace {

class RepeatDlgTest : public LedgerScreenFixture {
  protected:
    // Opens the screen on the given settings and count and returns what it holds afterwards. The
    // values are read after Cancel as well as after OK, so tests can check that Cancel hands back
    // the old ones.
    RepeatChoice Run(RepeatChoice before, const std::string& script, int expectedResult) {
        ui.Script(script);
        CRepeatDlg dialog(ui, app, before.repeatSettings, before.repeatCount);
        EXPECT_EQ(dialog.DoModal(), expectedResult);
        EXPECT_TRUE(ui.player().Finished());
        return {dialog.repeatSettings(), dialog.repeatCount()};
    }
};

// The endless bit is split off from the period: the list shows "2 months" while the box shows the
// rest. Unticking the box brings up the count field with the 0 that an endless series carries.
TEST_F(RepeatDlgTest, OpensOnThePeriodWithTheBoxTickedAndNoCountForAnEndlessSeries) {
    Run({kPeriodTwoMonths | kRepeatIndefinitely, 0},
        ScriptBuilder()
            .On(RepeatDlg::kDialog)
            .Expect(RepeatDlg::kPeriodList, {{"text", "2 months"}, {"index", 3}})
            .Expect(RepeatDlg::kIndefinitelyBox, {{"checked", true}, {"text", "Indefinitely"}})
            .Expect(RepeatDlg::kCountField, {{"visible", false}})
            .Check(RepeatDlg::kIndefinitelyBox, false)
            .Expect(RepeatDlg::kCountField, {{"visible", true}, {"text", "0"}})
            .Cancel(),
        kResultCancel);
}

TEST_F(RepeatDlgTest, ReturnsThePeriodCodeAndCountChosen) {
    // Each case starts from a choice, plays a script that ends in OK or Enter, and names the
    // choice expected back. Ticking the box sets the endless bit and turns the count of 2 into 0;
    // unticking it clears the bit.
    struct Case {
        RepeatChoice before;
        std::string script;
        RepeatChoice after;
    } cases[] = {
        {{kPeriodMonth, 2},
         ScriptBuilder()
             .Select(RepeatDlg::kPeriodList, "week")
             .Type(RepeatDlg::kCountField, "4")
             .Click(kControlOk),
         {kPeriodWeek, 4}},
        {{kPeriodMonth, 2},
         ScriptBuilder().Check(RepeatDlg::kIndefinitelyBox, true).Enter(),
         {kPeriodMonth | kRepeatIndefinitely, 0}},
        {{kPeriodYear | kRepeatIndefinitely, 0},
         ScriptBuilder()
             .Check(RepeatDlg::kIndefinitelyBox, false)
             .Type(RepeatDlg::kCountField, "3")
             .Select(RepeatDlg::kPeriodList, 0)
             .Enter(),
         {kPeriodDay, 3}},
        // An empty count keeps the count the screen was opened with.
        {{kPeriodSixMonths, 7},
         ScriptBuilder().Type(RepeatDlg::kCountField, "").Enter(),
         {kPeriodSixMonths, 7}},
        // A period without next date is not in the list; OK leaves it.
        {{kPeriodNoNextDate + 1, 5},
         ScriptBuilder().Expect(RepeatDlg::kPeriodList, {{"index", -1}}).Enter(),
         {kPeriodNoNextDate + 1, 5}},
    };
    // Every case gets a new dialog. The script is printed on failure, because the cases have no
    // names.
    for (const Case& c : cases) {
        RepeatChoice after = Run(c.before, c.script, kResultOk);
        EXPECT_EQ(after.repeatSettings, c.after.repeatSettings) << c.script;
        EXPECT_EQ(after.repeatCount, c.after.repeatCount) << c.script;
    }
}

// Type replaces the whole text, so "3a" is refused as a whole and "3" stays. Keys sends single
// characters: after "31" the "-" and "a" are dropped and the "2" is added, which gives "312".
TEST_F(RepeatDlgTest, CountTakesDigitsOnlyAndCancelChangesNothing) {
    RepeatChoice after = Run({kPeriodWeek, 3},
                             ScriptBuilder()
                                 .Expect(RepeatDlg::kCountField, {{"text", "3"}})
                                 .Type(RepeatDlg::kCountField, "3a")
                                 .Expect(RepeatDlg::kCountField, {{"text", "3"}})
                                 .Type(RepeatDlg::kCountField, "31")
                                 .Keys(RepeatDlg::kCountField, "-a2")
                                 .Expect(RepeatDlg::kCountField, {{"text", "312"}})
                                 .Select(RepeatDlg::kPeriodList, "year")
                                 .Click(kControlCancel),
                             kResultCancel);
    // Although the screen showed year and 312 at the end, Cancel returns the week and the 3 it was
    // opened with.
    EXPECT_EQ(after.repeatSettings, kPeriodWeek);
    EXPECT_EQ(after.repeatCount, 3);
}

// Zero is a valid count, so it must be told apart from "no number": empty text and a number too
// large both give nullopt. 99999999999 is far beyond the 2147483647 of a signed 32-bit integer.
TEST(ReadRepeatCount, ReadsDigitsThatFitTheCount) {
    EXPECT_EQ(ReadRepeatCount("12"), 12);
    EXPECT_EQ(ReadRepeatCount("0"), 0);
    EXPECT_EQ(ReadRepeatCount(""), std::nullopt);
    EXPECT_EQ(ReadRepeatCount("99999999999"), std::nullopt);
}

} // namespace
} // namespace tb::testing
