// The repeat list through the scripted backend: the rows of the account chosen, the empty text,
// scrolling, the account and currency choices, and the modify screen opened from a row.
#include "entry/CRepeatListDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "resources/ids/RepeatListDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
namespace R = RepeatListDlg;

// Accounts A (entry currency dollars) and B (entry currency francs); now is 5 March 2004.
class RepeatListDlgTest : public LedgerScreenFixture {
  protected:
    // The accounts differ in entry currency so that tests can see when the list switches to it.
    // Display starts in euros, the currency of the series, so amounts appear unconverted until a
    // test changes that.
    void SetUp() override {
        LedgerScreenFixture::SetUp();
        a = ledger.AddAccount("A");
        b = ledger.AddAccount("B",
                              {.currency = 8, .created = Date(2004, 1, 10), .defaultMode = "Cash"});
        app.settings().displayCurrencyIndex = 0; // amounts in euros
    }

    // Queues a check of the scroll bar: range 0 to maximum, page 5, at position.
    void ExpectScroll(int maximum, int position) {
        // The lambda runs later, while the dialog is open, so it captures maximum and position by
        // value; references to them would be dead by then.
        ui.Then(R::kDialog, [=](Dialog& dialog) {
            EXPECT_EQ(dialog.Scroll(R::kScrollBar),
                      (ScrollState{0, maximum, R::kRowCount, position}));
        });
    }

    // Plays what is queued and then `script` on a fresh list.
    int Run(const std::string& script) {
        // The script goes behind any steps already queued, which lets a test put ExpectScroll
        // between two scripts. The list is kept in a member so that it can still be examined after
        // it has closed.
        ui.Script(script);
        list = std::make_unique<CRepeatListDlg>(ui, app);
        const int result = list->DoModal();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    // A series of `account` in euros, its memo naming it.
    std::uint32_t AddSeries(std::uint32_t account, const std::string& memo, Amount amount,
                            LedgerDate date, std::uint32_t rule, std::int32_t left,
                            bool income = false) {
        // The income flag has to pick both the builder and the type table, since an income takes
        // its type from the income types.
        OperationRecord op = income ? LedgerBuilder::Income(account, amount, date)
                                    : LedgerBuilder::Expense(account, amount, date);
        op.typeKey = income ? ledger.KeyOf(kIncomeTypeTable, "Salary")
                            : ledger.KeyOf(kExpenseTypeTable, "House");
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        StoreText(op.memo, memo);
        // The anchor is worked out from the date for the period alone, so the mask takes the
        // endless bit out of the rule first.
        op.repeatAnchor = RepeatAnchor(date, rule & kPeriodMask);
        return ledger.AddSeries(LedgerBuilder::Repeating(op, rule, left));
    }

    std::uint32_t a = 0, b = 0;
    std::unique_ptr<CRepeatListDlg> list;
};

// Four operations, of which two may show: B's series belongs to another account, and the plain
// expense does not repeat. Although A's entry currency is dollars, the list opens on the display
// currency from the settings, index 0.
TEST_F(RepeatListDlgTest, OpensOnTheFirstAccountsSeriesWithTheirEnds) {
    AddSeries(a, "Rent", 400, Date(2004, 1, 31), kPeriodMonth, 1);
    AddSeries(a, "Pay", 1500, Date(2004, 2, 25), kPeriodMonth | kRepeatIndefinitely, 0, true);
    AddSeries(b, "Elsewhere", 5, Date(2004, 2, 1), kPeriodWeek, 3);
    ledger.Add(LedgerBuilder::Expense(a, 7, Date(2004, 3, 1))); // not repetitive

    ScriptBuilder script;
    // Rent has one monthly repeat left from 31 January. 31 February counted on past the 29 days of
    // February 2004 gives 2 March, the end shown. Expenses appear with a minus sign and in red,
    // incomes in black.
    script.On(R::kDialog)
        .Expect(R::kAccountList, {{"items", {"A", "B", "All"}}, {"index", 0}})
        .Expect(R::kCurrencyList, {{"index", 0}})
        .Expect(R::kRowTypes[0], {{"text", "House"}, {"visible", true}})
        .Expect(R::kRowMemos[0], {{"text", "Rent"}})
        .Expect(R::kRowAmounts[0], {{"text", "-400.00"}, {"color", "#ff0000"}})
        .Expect(R::kRowFirstDates[0], {{"text", "31/1/2004"}})
        .Expect(R::kRowEnds[0], {{"text", "2/3/2004"}})
        .Expect(R::kRowOpeners[0], {{"visible", true}})
        .Expect(R::kRowTypes[1], {{"text", "Salary"}})
        .Expect(R::kRowAmounts[1], {{"text", "1500.00"}, {"color", "#000000"}})
        .Expect(R::kRowEnds[1], {{"text", "Indefinitely"}})
        .Expect(R::kEmptyText, {{"visible", false}});
    // The rows after the two series must be hidden in every column, including the picture that
    // opens the modify screen.
    for (int row = 2; row < R::kRowCount; ++row) {
        for (const int* column : {R::kRowTypes, R::kRowMemos, R::kRowAmounts, R::kRowFirstDates,
                                  R::kRowEnds, R::kRowOpeners})
            script.Expect(column[row], {{"visible", false}});
    }
    ui.Script(script);
    // Two series fit on one page of five rows, so the scroll range is empty.
    ExpectScroll(0, 0);
    EXPECT_EQ(Run(ScriptBuilder().Enter()), kResultOk);

    // The short title bar's caption is not shifted up like other title bars'.
    EXPECT_THAT(ScriptedBackend::Drawing(*list, kControlTitleBar),
                ::testing::Contains(::testing::HasSubstr("'Repeat' in 0,0,")));
}

// Account A does have a series, so the empty text must depend on the account chosen and not on the
// whole ledger. It goes away again as soon as "All" is chosen.
TEST_F(RepeatListDlgTest, AnAccountWithoutSeriesShowsOnlyTheEmptyText) {
    AddSeries(a, "Rent", 400, Date(2004, 1, 31), kPeriodMonth, 1);
    ScriptBuilder script;
    script.Select(R::kAccountList, "B")
        .Expect(R::kEmptyText,
                {{"visible", true}, {"text", "No repetitive operation for this account"}});
    for (int row = 0; row < R::kRowCount; ++row)
        script.Expect(R::kRowOpeners[row], {{"visible", false}})
            .Expect(R::kRowTypes[row], {{"visible", false}});
    script.Select(R::kAccountList, "All").Expect(R::kEmptyText, {{"visible", false}});
    Run(script.Enter());
}

// The range runs to 6, the last index, but the position stops at 7 - 5 = 2, where the last page is
// full. The second page down therefore changes nothing.
TEST_F(RepeatListDlgTest, SevenSeriesScrollOverZeroToSixAndStopAtTwo) {
    for (int i = 0; i < 7; ++i)
        AddSeries(a, "S" + std::to_string(i), 10, Date(2004, 3, 1 + i), kPeriodDay, 2);
    ExpectScroll(6, 0);
    ui.Script(ScriptBuilder()
                  .Expect(R::kRowMemos[4], {{"text", "S4"}})
                  .Scroll(R::kScrollBar, "pagedown")
                  .Scroll(R::kScrollBar, "pagedown"));
    ExpectScroll(6, 2);
    // From position 2 the five rows show S2 to S6. S6 is dated 7 March and has two daily repeats
    // left, so it ends on 9 March. One line up moves the top row to S1.
    Run(ScriptBuilder()
            .Expect(R::kRowMemos[0], {{"text", "S2"}})
            .Expect(R::kRowMemos[4], {{"text", "S6"}})
            .Expect(R::kRowEnds[4], {{"text", "9/3/2004"}})
            .Scroll(R::kScrollBar, "lineup")
            .Expect(R::kRowMemos[0], {{"text", "S1"}})
            .Enter());
    EXPECT_EQ(list->firstShown(), 1);
}

TEST_F(RepeatListDlgTest, AccountChoiceShowsItsEntryCurrencyAndTheCurrencyChoiceIsKept) {
    AddSeries(a, "Rent", 100, Date(2004, 1, 31), kPeriodMonth, 1);
    AddSeries(b, "Club", 10, Date(2004, 2, 1), kPeriodWeek, 3);
    // Choosing B switches the currency to francs: 10 euros at 6.55957 are 65.60. "All" has no
    // entry currency of its own, so the francs stay until another currency is picked.
    Run(ScriptBuilder()
            .Select(R::kAccountList, "B")
            .Expect(R::kCurrencyList, {{"index", 8}})
            .Expect(R::kRowMemos[0], {{"text", "Club"}})
            .Expect(R::kRowAmounts[0], {{"text", "-65.60"}}) // 10 euros in francs
            .Select(R::kAccountList, "All")
            .Expect(R::kCurrencyList, {{"index", 8}})
            .Expect(R::kRowMemos[0], {{"text", "Rent"}})
            .Expect(R::kRowMemos[1], {{"text", "Club"}})
            .Select(R::kCurrencyList, 0)
            .Expect(R::kRowAmounts[1], {{"text", "-10.00"}})
            .Enter());
    EXPECT_EQ(app.settings().displayCurrencyIndex, 0u);
    // A currency picked by hand goes into the settings, and the next list, a new dialog, opens
    // with it.
    Run(ScriptBuilder().Select(R::kCurrencyList, 8).Enter());
    EXPECT_EQ(app.settings().displayCurrencyIndex, 8u);
    Run(ScriptBuilder().Expect(R::kCurrencyList, {{"index", 8}}).Enter());
}

// A row must be turned into a series by adding the scroll position: after a page down to 2, row 1
// is S3. Series do not show the reconciled box on the modify screen.
TEST_F(RepeatListDlgTest, RowPictureOpensModifyOnItsSeriesAndTheListFollowsTheChange) {
    for (int i = 0; i < 7; ++i)
        AddSeries(a, "S" + std::to_string(i), 10, Date(2004, 3, 1 + i), kPeriodDay, 2);
    ui.Script(ScriptBuilder()
                  .Scroll(R::kScrollBar, "pagedown")
                  .Tap(R::kRowOpeners[1])
                  .On(ModifyOpDlg::kDialog)
                  .Expect(ModifyOpDlg::kMemoField, {{"text", "S3"}})
                  .Expect(ModifyOpDlg::kReconciledBox, {{"visible", false}})
                  .Click(ModifyOpDlg::kDeleteButton));
    // After the deletion six series are left, so the range ends at 5 and the list is back at the
    // top. Row 3 then shows S4, as S3 is gone from between S2 and S4.
    ExpectScroll(5, 0);
    Run(ScriptBuilder()
            .On(R::kDialog)
            .Expect(R::kRowMemos[3], {{"text", "S4"}})
            .Tap(R::kRowOpeners[0])
            .On(ModifyOpDlg::kDialog)
            .Type(ModifyOpDlg::kAmountField, "80")
            .Enter()
            .On(R::kDialog)
            // Back from the modify screen the account is chosen again, with its entry currency.
            .Expect(R::kCurrencyList, {{"index", 1}})
            .Expect(R::kRowAmounts[0], {{"text", "-90.74"}}) // 80 euros in dollars
            .Enter());
    // Seven series less the deleted one; the changed S0 is still there and not entered twice.
    EXPECT_EQ(list->entries().size(), 6u);
    ExpectSoundLedger();
}

} // namespace
} // namespace tb::testing
