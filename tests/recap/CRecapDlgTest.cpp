// The recap screen through the scripted backend: rows and totals by type, the drill-down stacked
// on top with Modify and message 33005, the analysis by mode, the period pickers and the empty
// analysis.
#include "recap/CRecapDlg.h"

#include "ledger/LedgerCalendar.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "resources/ids/RecapDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

namespace R = RecapDlg;

// Now is 5 March 2004 10:00; three history months; amounts in euros.
class RecapDlgTest : public LedgerScreenTest {
  protected:
    // The base class prepares the ledger first, since the account is added to it and the keys are
    // looked up in its tables.
    void SetUp() override {
        LedgerScreenTest::SetUp();
        app.settings().displayCurrencyIndex = 0;
        app.settings().historyMonths = 3;
        main = ledger.AddAccount("Main");
        books = ledger.KeyOf(kExpenseTypeTable, "Books");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
        cash = ledger.KeyOf(kModeTable, "Cash");
    }

    // Returns the key of the stored operation, for a test that reads it again later. With `rule`
    // and `left` at 0 it is a plain expense; if either is set, it is made repeating. `left` counts
    // the occurrences still to come after the stored one.
    std::uint32_t Add(Amount amount, LedgerDate date, std::uint32_t type, const char* memo,
                      std::uint32_t rule = 0, std::int32_t left = 0) {
        OperationRecord op = LedgerBuilder::Expense(main, amount, date);
        op.typeKey = type;
        op.modeKey = cash;
        StoreText(op.memo, memo);
        if (rule != 0 || left != 0)
            op = LedgerBuilder::Repeating(op, rule, left);
        return ledger.Add(op);
    }

    // The expenses of all accounts from 1 March to the end of June.
    int Run(const ScriptBuilder& script) {
        // The end is the last second of 30 June, so operations of that day are inside the period.
        // The dialog is kept in a member because tests read its query after it has closed, and the
        // modal result is returned for the test that closes with Cancel.
        RecapQuery query;
        query.start = Date(2004, 3, 1);
        query.end = Date(2004, 6, 30, 23, 59, 59);
        ui.Script(script);
        recap = std::make_unique<CRecapDlg>(ui, app, query);
        const int result = recap->DoModal();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    std::uint32_t main = 0, books = 0, car = 0, cash = 0;
    std::unique_ptr<CRecapDlg> recap;
};

// Shares are rounded to whole percents and padded to the same width: 10 / 30 gives " 33%" and 20 /
// 30 gives " 67%". Two rows show two row pictures, and the third stays hidden. Selecting in one
// list must move the other two, since the three together form one table.
TEST_F(RecapDlgTest, ListsTheTypesWithSumsSharesTotalAndBalance) {
    Add(10, Date(2004, 3, 2), books, "Novel");
    Add(20, Date(2004, 3, 3), car, "Oil");
    Run(ScriptBuilder()
            .On(R::kDialog)
            .Expect(R::kHeader, {{"text", "All accounts : period from"}})
            .Expect(R::kTextList, {{"items", {"Books", "Car"}}, {"visible", true}})
            .Expect(R::kSumList, {{"items", {"10.00", "20.00"}}})
            .Expect(R::kShareList, {{"items", {" 33%", " 67%"}}})
            .Expect(R::kTotalLabel, {{"text", "Total income"}})
            .Expect(R::kTotal, {{"text", "30.00"}})
            .Expect(R::kBalance, {{"text", "-30.00"}, {"color", "#ff0000"}, {"visible", true}})
            .Expect(R::kRowPictures[0], {{"visible", true}})
            .Expect(R::kRowPictures[1], {{"visible", true}})
            .Expect(R::kRowPictures[2], {{"visible", false}})
            .Expect(R::kEmptyText, {{"visible", false}})
            .Expect(R::kByModePicture, {{"visible", true}})
            .Expect(R::kChartPictures[0], {{"visible", true}, {"enabled", true}})
            .Select(R::kSumList, 1)
            .Expect(R::kTextList, {{"index", 1}})
            .Expect(R::kShareList, {{"index", 1}})
            .Enter());
}

TEST_F(RecapDlgTest, DrillDownAddsUpAndOpensOnlyTheStoredOccurrence) {
    // One stored record stands for three occurrences: 10 March itself and two more, in April and
    // May, so 3 x 100 = 300.00. June lies in the period but adds nothing, as the count has run
    // out.
    const std::uint32_t loan = Add(100, Date(2004, 3, 10), car, "Loan", kPeriodMonth, 2);
    // Row 1 is a computed occurrence with no record behind it, so its tap gives a message; row 0
    // is the stored one and opens Modify. Changing it to 50 changes the three occurrences, 3 x 50
    // = 150.00, first in the drill-down and then in the recap below once that is closed.
    Run(ScriptBuilder()
            .Expect(R::kSumList, {{"items", {"300.00"}}})
            .Tap(R::kRowPictures[0])
            .On(R::kDialog)
            .Expect(R::kTextList, {{"items", {"10/3/04 Loan", "10/4/04 Loan", "10/5/04 Loan"}}})
            .Expect(R::kTotal, {{"text", "300.00"}})
            .Expect(R::kBalance, {{"visible", false}})
            .Expect(R::kByModePicture, {{"visible", false}})
            .Expect(R::kChartPictures[0], {{"visible", false}})
            .Tap(R::kRowPictures[1])
            .AnswerOk()
            .Tap(R::kRowPictures[0])
            .On(ModifyOpDlg::kDialog)
            .Expect(ModifyOpDlg::kMemoField, {{"text", "Loan"}})
            .Type(ModifyOpDlg::kAmountField, "50")
            .Enter()
            .On(R::kDialog)
            // Prepared again after Modify.
            .Expect(R::kTotal, {{"text", "150.00"}})
            .Enter()
            .On(R::kDialog)
            .Expect(R::kSumList, {{"items", {"150.00"}}})
            .Enter());
    EXPECT_EQ(Messages(), std::vector<std::string>{LoadString(R::kNotStoredMessage)});
    // The single record holds the new amount; the later occurrences were not written out as
    // operations of their own.
    EXPECT_EQ(ledger.Get(loan).amount, 50);
    ExpectSoundLedger();
}

// The transfer has the type Books as well, so by type there is one row. By mode it stands apart
// from Cash: 10 of 50 is 20%, 40 of 50 is 80%. Moving the start to 3 March drops the novel of the
// 2nd, in the mode analysis and then in the recap that takes over its period.
TEST_F(RecapDlgTest, ByModeListsTransfersApartAndHandsItsPeriodBack) {
    const std::uint32_t savings = ledger.AddAccount("Savings");
    Add(10, Date(2004, 3, 2), books, "Novel");
    OperationRecord transfer = LedgerBuilder::Expense(main, 40, Date(2004, 3, 3));
    transfer.typeKey = books;
    ledger.AddTransfer(transfer, savings);
    Run(ScriptBuilder()
            .Expect(R::kTextList, {{"items", {"Books"}}})
            .Tap(R::kByModePicture)
            .On(R::kDialog)
            .Expect(R::kTextList, {{"items", {"Cash", "Transfer"}}})
            .Expect(R::kShareList, {{"items", {" 20%", " 80%"}}})
            .Expect(R::kRowPictures[0], {{"visible", false}})
            .Expect(R::kByModePicture, {{"visible", false}})
            .PickDate(R::kStartPicker, "2004-03-03")
            .Expect(R::kTextList, {{"items", {"Transfer"}}})
            .Enter()
            .On(R::kDialog)
            .Expect(R::kStartPicker, {{"date", "2004-03-03T00:00:00"}})
            .Expect(R::kTextList, {{"items", {"Books"}}})
            .Expect(R::kSumList, {{"items", {"40.00"}}})
            .Enter());
    // Only the period is handed back: the first recap is still by type.
    EXPECT_FALSE(recap->query().byMode);
    EXPECT_EQ(recap->query().start, Date(2004, 3, 3));
}

// The two pickers refuse in different ways. An end before the start is put back without a message.
// A start beyond the history limit gives a message and is set to the limit, 1 December 2003, which
// brings in the 10 of January: 10 + 20 = 30.00.
TEST_F(RecapDlgTest, PickersRefuseAnEndBeforeTheStartAndHoldTheHistoryLimit) {
    Add(10, Date(2004, 1, 2), books, "Old");
    Add(20, Date(2004, 3, 2), books, "New");
    Run(ScriptBuilder()
            .PickDate(R::kEndPicker, "2004-02-01")
            .Expect(R::kEndPicker, {{"date", "2004-06-30T23:59:59"}})
            .PickDate(R::kStartPicker, "2003-10-15")
            .AnswerOk()
            // Three history months before March: December's first day.
            .Expect(R::kStartPicker, {{"date", "2003-12-01T00:00:00"}})
            .Expect(R::kSumList, {{"items", {"30.00"}}})
            .PickDate(R::kEndPicker, "2004-01-02")
            .Expect(R::kSumList, {{"items", {"10.00"}}})
            .Enter());
    EXPECT_EQ(Messages(), std::vector<std::string>{LoadString(R::kBeyondHistoryMessage)});
    // The picker gives a date only, and the query takes the last second of that day. Otherwise an
    // end of 2 January would stop at midnight, as the day begins.
    EXPECT_EQ(recap->query().end, Date(2004, 1, 2, 23, 59, 59));
}

TEST_F(RecapDlgTest, EmptyAnalysisShowsNoOperationAndRefusesTheModeAnalysis) {
    // An operation of 0 lies inside the period, so the recap is empty for want of an amount, not
    // of an operation.
    Add(0, Date(2004, 3, 2), books, "Nothing");
    // Closed with Escape, it still answers OK to its opener.
    EXPECT_EQ(kResultOk,
              Run(ScriptBuilder()
                      .Expect(R::kEmptyText, {{"visible", true}, {"text", "No operation"}})
                      .Expect(R::kTextList, {{"visible", false}})
                      .Expect(R::kRowPictures[0], {{"visible", false}})
                      .Tap(R::kByModePicture)
                      .AnswerOk()
                      .Check(R::kReconciledOnly, true)
                      .AnswerOk()
                      .Expect(R::kReconciledOnly, {{"checked", true}})
                      .Cancel()));
    // One message for the mode analysis, refused for lack of rows, then one for the
    // reconciled-only box, which stays checked all the same.
    EXPECT_EQ(Messages(), (std::vector<std::string>{LoadString(R::kNoRowMessage),
                                                    LoadString(R::kReconciledOnlyMessage)}));
}

} // namespace
} // namespace tb::testing
