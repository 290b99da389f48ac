// The totals screen through the scripted backend: the two blocks and their paging, the include
// boxes stored in the ledger, reconciled only, and the recap opened from an arrow.
#include "recap/CTotalsDlg.h"

#include "resources/ids/RecapDlgIds.h"
#include "resources/ids/TotalsDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

namespace T = TotalsDlg;
// The top block shows the entry at the scroll position and the bottom one the entry after it, so
// accounts A, B and C open on A and B.
const T::Block& kTop = T::kBlocks[0];
const T::Block& kBottom = T::kBlocks[1];

// Now is 5 March 2004 10:00; amounts shown in euros.
class TotalsDlgTest : public LedgerScreenTest {
  protected:
    // Index 0 is set before any dialog is built: the expected texts are euro amounts, and the
    // arrow test changes this setting.
    void SetUp() override {
        LedgerScreenTest::SetUp();
        app.settings().displayCurrencyIndex = 0;
    }

    // Queues the script before the dialog exists, then lets DoModal play it. Steps left unplayed
    // fail the test, so a screen that closes early is noticed. A second call replaces the dialog
    // but keeps the ledger, which shows what was really stored.
    int Run(const ScriptBuilder& script) {
        ui.Script(script);
        totals = std::make_unique<CTotalsDlg>(ui, app);
        const int result = totals->DoModal();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    std::unique_ptr<CTotalsDlg> totals;
};

// A has 100.00 from February and spent 150.00 in March, hence 150% and a red balance of 100 - 150
// = -50.00. B spent 1200.00 against 100.00, and its 1200% is shown as "...%". C has nothing
// remaining to divide by, hence "N/A". All accounts together give 200.00 remained and 150 + 1200 +
// 5 = 1355.00 spent.
TEST_F(TotalsDlgTest, PagesThroughTheAccountsToTheAllAccountsEntry) {
    const std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t b = ledger.AddAccount("B");
    const std::uint32_t c = ledger.AddAccount("C");
    ledger.Add(LedgerBuilder::Expense(a, 150, Date(2004, 3, 1)));
    ledger.Add(LedgerBuilder::Income(a, 100, Date(2004, 2, 1)));
    ledger.Add(LedgerBuilder::Income(b, 100, Date(2004, 2, 1)));
    ledger.Add(LedgerBuilder::Expense(b, 1200, Date(2004, 3, 2)));
    ledger.Add(LedgerBuilder::Expense(c, 5, Date(2004, 3, 2)));
    (void)c;

    Run(ScriptBuilder()
            .On(T::kDialog)
            .Expect(kTop.name, {{"text", "A"}})
            .Expect(kTop.remained, {{"text", "100.00"}, {"color", "#000000"}})
            .Expect(kTop.spent, {{"text", "150.00"}})
            .Expect(kTop.share, {{"text", "150%"}})
            .Expect(kTop.balance, {{"text", "-50.00"}, {"color", "#ff0000"}})
            .Expect(kBottom.name, {{"text", "B"}, {"visible", true}})
            .Expect(kBottom.share, {{"text", "...%"}})
            .Scroll(T::kScrollBar, "pagedown")
            .Expect(kTop.name, {{"text", "C"}})
            .Expect(kTop.share, {{"text", "N/A"}})
            .Expect(kBottom.name, {{"text", "All accounts"}})
            .Expect(kBottom.remained, {{"text", "200.00"}})
            .Expect(kBottom.spent, {{"text", "1355.00"}})
            .Expect(kBottom.included, {{"visible", false}})
            .Scroll(T::kScrollBar, "bottom")
            .Expect(kTop.name, {{"text", "C"}})
            .Enter());
    // Four entries, numbered 0 to 3 and shown two at a time, leave 2 as the last position, so
    // scrolling to the bottom from there moves nothing.
    EXPECT_EQ(totals->position(), 2);
    // Three accounts: positions 0 to 2 by pages of two, the last page ending on all accounts.
    EXPECT_EQ(totals->Scroll(T::kScrollBar), (ScrollState{0, 3, 2, 2}));
}

// Both accounts count at first, 10 + 20 = 30.00; clearing B's box takes its 20.00 out at once,
// while the dialog is still open.
TEST_F(TotalsDlgTest, IncludeBoxIsStoredAndMovesTheGrandTotal) {
    const std::uint32_t a = ledger.AddAccount("A", {.optionFlags = kAccountInGrandTotal});
    const std::uint32_t b = ledger.AddAccount("B", {.optionFlags = kAccountInGrandTotal});
    ledger.Add(LedgerBuilder::Income(a, 10, Date(2004, 3, 1)));
    ledger.Add(LedgerBuilder::Income(b, 20, Date(2004, 3, 1)));
    Run(ScriptBuilder()
            .Expect(T::kGrandTotal, {{"text", "30.00"}})
            .Expect(kBottom.included, {{"checked", true}})
            .Check(kBottom.included, false)
            .Expect(T::kGrandTotal, {{"text", "10.00"}})
            .Enter());
    EXPECT_EQ(ledger.Account(b).optionFlags & kAccountInGrandTotal, 0u);
    // A new dialog over the same ledger must read the cleared box back and start from the reduced
    // total.
    Run(ScriptBuilder()
            .Expect(kBottom.included, {{"checked", false}})
            .Expect(kTop.included, {{"checked", true}})
            .Expect(T::kGrandTotal, {{"text", "10.00"}})
            .Enter());
}

// March holds 7 + 50 = 57.00, of which only 7.00 is reconciled. The February expense of 100.00 is
// not reconciled either, yet it still counts in the remained amount while the box is checked.
TEST_F(TotalsDlgTest, ReconciledOnlyWarnsAndDropsTheUnreconciled) {
    const std::uint32_t a = ledger.AddAccount("A");
    OperationRecord reconciled = LedgerBuilder::Expense(a, 7, Date(2004, 3, 1));
    reconciled.flags |= kOpReconciled;
    ledger.Add(reconciled);
    ledger.Add(LedgerBuilder::Expense(a, 50, Date(2004, 3, 2)));
    ledger.Add(LedgerBuilder::Expense(a, 100, Date(2004, 2, 2)));
    Run(ScriptBuilder()
            .Expect(kTop.spent, {{"text", "57.00"}})
            // One account: the all-accounts entry would repeat it.
            .Expect(kBottom.name, {{"visible", false}})
            .Expect(kBottom.included, {{"visible", false}})
            .Check(T::kReconciledOnly, true)
            .AnswerOk()
            .Expect(kTop.spent, {{"text", "7.00"}})
            .Expect(kTop.remained, {{"text", "-100.00"}, {"color", "#ff0000"}})
            .Check(T::kReconciledOnly, false)
            .Expect(kTop.spent, {{"text", "57.00"}})
            .Enter());
    // One message for two clicks: checking the box warns, clearing it does not.
    EXPECT_EQ(Messages(), std::vector<std::string>{LoadString(T::kReconciledOnlyMessage)});
}

// B sits in the bottom block, so its arrow must open the recap on B: only the 10.00 of Books is
// listed, not A's 99.00. The currency picked there comes back to the totals screen, where the same
// 10.00 reads 65.60.
TEST_F(TotalsDlgTest, ArrowOpensTheMonthsExpensesOfItsAccountAndFollowsItsCurrency) {
    const std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t b = ledger.AddAccount("B");
    OperationRecord books = LedgerBuilder::Expense(b, 10, Date(2004, 3, 1));
    books.typeKey = ledger.KeyOf(kExpenseTypeTable, "Books");
    ledger.Add(books);
    ledger.Add(LedgerBuilder::Expense(a, 99, Date(2004, 3, 1)));
    Run(ScriptBuilder()
            .Tap(kBottom.spentArrow)
            .On(RecapDlg::kDialog)
            .Expect(RecapDlg::kHeader, {{"text", "B : period from"}})
            .Expect(RecapDlg::kStartPicker, {{"date", "2004-03-01T00:00:00"}})
            .Expect(RecapDlg::kTextList, {{"items", {"Books"}}})
            .Expect(RecapDlg::kTotal, {{"text", "10.00"}, {"color", "#ff0000"}})
            .Select(RecapDlg::kCurrencyList, 8)
            .Enter()
            .On(T::kDialog)
            .Expect(T::kCurrencyList, {{"index", 8}})
            .Expect(kBottom.spent, {{"text", "65.60"}})
            .Enter());
    EXPECT_EQ(app.settings().displayCurrencyIndex, 8u);
}

} // namespace
} // namespace tb::testing
