// The deferred debit screen: the day and delay choices of each mode, written when it is left.
#include "options/CDelayedPaymentDlg.h"

#include <gtest/gtest.h>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/DelayedPaymentDlgIds.h"

namespace tb::testing {
namespace {

using namespace DelayedPaymentDlg;

// Needs nothing beyond the shared fixture, as the modes under test are already in the ledger.
class CDelayedPaymentDlgTest : public OptionsScreenFixture {};

// Day 12 and delay 2 sit at positions 12 and 2 of their lists. The delay list and its labels go
// away with "N/A" and the list returns with "Last day".
TEST_F(CDelayedPaymentDlgTest, ListsTheDaysAndDelaysAndShowsTheFirstMode) {
    ledger.ChangeMode(ModeKey("Cash"), [](ModeRecord& mode) {
        mode.debitDay = 12;
        mode.debitDelayDays = 2;
    });
    // Not run through RunScreen, whose screen is gone when it returns. Here the lists are still
    // counted and read after the screen has closed.
    CDelayedPaymentDlg screen(ui, app);
    ui.Script(ScriptBuilder()
                  .Expect(kModeList, {{"index", 0}, {"text", "Cash"}})
                  .Expect(kDayList, {{"index", 12}, {"text", "12"}})
                  .Expect(kDelayList, {{"index", 2}, {"visible", true}})
                  .Select(kDayList, "N/A")
                  .Expect(kDelayList, {{"visible", false}})
                  .Expect(kDelayLabel, {{"visible", false}})
                  .Expect(kDaysLabel, {{"visible", false}})
                  .Select(kDayList, "Last day")
                  .Expect(kDelayList, {{"visible", true}})
                  .Cancel());
    screen.DoModal();
    // "N/A", the days 1 to 30 and "Last day" make 32 entries, so a position equals its day number
    // and the last day gets 31. The delays run from 0 to 30, which makes 31.
    ASSERT_EQ(screen.ItemCount(kDayList), 32);
    EXPECT_EQ(screen.ItemText(kDayList, 0), "N/A");
    EXPECT_EQ(screen.ItemText(kDayList, 30), "30");
    EXPECT_EQ(screen.ItemText(kDayList, 31), "Last day");
    ASSERT_EQ(screen.ItemCount(kDelayList), 31);
    EXPECT_EQ(screen.ItemText(kDelayList, 30), "30");
    // Cancel writes nothing.
    EXPECT_EQ(ledger.Mode(ModeKey("Cash")).debitDay, 12);
}

// Each change of mode writes the mode being left, and OK writes the last one.
TEST_F(CDelayedPaymentDlgTest, NotApplicableStoresNoDelayAndLastDayStoresThirtyOne) {
    // Cash starts with a delay, so that the zero expected at the end can only come from choosing
    // "N/A".
    ledger.ChangeMode(ModeKey("Cash"), [](ModeRecord& mode) {
        mode.debitDay = 5;
        mode.debitDelayDays = 2;
    });
    // Credit Card is stored as 31 and 3 when Cash is chosen, and Cash as 0 and 0 when Cheque is
    // chosen. Coming back to Credit Card must show what was stored, and only its day is then
    // changed to 15.
    RunScreen<CDelayedPaymentDlg>(ScriptBuilder()
                                      .Select(kModeList, "Credit Card")
                                      .Select(kDayList, "Last day")
                                      .Select(kDelayList, "3")
                                      .Select(kModeList, "Cash")
                                      // The delay still shows 2, hidden.
                                      .Select(kDayList, "N/A")
                                      .Expect(kDelayList, {{"index", 2}})
                                      .Select(kModeList, "Cheque")
                                      .Select(kModeList, "Credit Card")
                                      .Expect(kDayList, {{"text", "Last day"}})
                                      .Expect(kDelayList, {{"text", "3"}})
                                      .Select(kDayList, "15")
                                      .Enter());
    const ModeRecord card = ledger.Mode(ModeKey("Credit Card"));
    EXPECT_EQ(card.debitDay, 15);
    // The delay of 3 dates from the first visit and is kept when the day alone changes.
    EXPECT_EQ(card.debitDelayDays, 3);
    const ModeRecord cash = ledger.Mode(ModeKey("Cash"));
    EXPECT_EQ(cash.debitDay, 0);
    EXPECT_EQ(cash.debitDelayDays, 0);
    ExpectSoundLedger();
}

} // namespace
} // namespace tb::testing
