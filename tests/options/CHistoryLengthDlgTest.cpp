// The history length screen.
#include "options/CHistoryLengthDlg.h"

#include <gtest/gtest.h>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/HistoryLengthDlgIds.h"

namespace tb::testing {
namespace {

using namespace HistoryLengthDlg;

// Opens the screen three times in one test, each run starting from the setting the last one left.
class CHistoryLengthDlgTest : public OptionsScreenFixture {};

TEST_F(CHistoryLengthDlgTest, OkKeepsTheChosenMonthsAndMovesTheHistoryStart) {
    ASSERT_EQ(app.settings().historyMonths, 3);
    EXPECT_EQ(app.HistoryStart(), Date(2003, 12, 1)); // 3 months before March 2004
    // A position is the number of months less one, so 3 months stand at index 2. This run ends
    // with Cancel and must leave the setting alone.
    RunScreen<CHistoryLengthDlg>(ScriptBuilder()
                                     .Expect(kMonthsList, {{"index", 2}, {"text", "3 month(s)"}})
                                     .Select(kMonthsList, "7 month(s)")
                                     .Cancel());
    EXPECT_EQ(app.settings().historyMonths, 3);
    RunScreen<CHistoryLengthDlg>(ScriptBuilder().Select(kMonthsList, "7 month(s)").Enter());
    EXPECT_EQ(app.settings().historyMonths, 7);
    // Seven months back from March 2004 is August 2003, and the start falls on the first of that
    // month.
    EXPECT_EQ(app.HistoryStart(), Date(2003, 8, 1));
    RunScreen<CHistoryLengthDlg>(
        ScriptBuilder().Expect(kMonthsList, {{"index", 6}}).Select(kMonthsList, 11).Enter());
    EXPECT_EQ(app.settings().historyMonths, 12);
}

} // namespace
} // namespace tb::testing
