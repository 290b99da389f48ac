// The edit list through the scripted backend: rows and symbols, scrolling, headers, ticks and
// their sum, the padlock, the selection by symbol, the detail popup and the modify screen.
#include "review/CEditListDlg.h"

#include <gmock/gmock.h>

#include <cstring>

#include "resources/ReviewBitmaps.h"
#include "resources/ids/EditListDlgIds.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
namespace E = EditListDlg;
namespace S = SymbolSelectDlg;

// Accounts A and B in euros, created 10 January 2004; now is 5 March 2004, 10:00; amounts in
// euros; one dollar is worth two euros.
class EditListDlgTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        a = ledger.AddAccount("A", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
        b = ledger.AddAccount("B", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
        app.settings().displayCurrencyIndex = 0;
        // Currency indexes count from 0 while table positions count from 1, so the dollar, index
        // 1, is the record at position 2.
        CurrencyRecord dollar = *app.tables().currencies.At(kDollar + 1);
        // The rate is dollars for one euro, so a dollar amount is divided by it: 10 dollars give
        // 10 / 0.5 = 20 euros. One half is exact in binary, so no rounding creeps into the sums.
        dollar.perEuro = 0.5f;
        ASSERT_TRUE(app.tables().currencies.Rewrite(kDollar + 1, dollar).ok());
    }

    // Stores an operation paid in cash and returns its key. Incomes and expenses have separate
    // type tables, so the table and the type name must both follow `income`. The extra flags are
    // OR-ed in, which keeps those the builder has set.
    std::uint32_t Add(std::uint32_t account, Amount amount, LedgerDate date, const char* memo,
                      bool income = false, std::uint8_t flags = 0) {
        OperationRecord op = income ? LedgerBuilder::Income(account, amount, date)
                                    : LedgerBuilder::Expense(account, amount, date);
        op.typeKey = ledger.KeyOf(income ? kIncomeTypeTable : kExpenseTypeTable,
                                  income ? "Salary" : "House");
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        op.flags |= flags;
        StoreText(op.memo, memo);
        return ledger.Add(op);
    }

    // Plays `script` on a list of `account` from March 2004.
    int Run(const ScriptBuilder& script, std::uint32_t account = 0, bool bounded = false,
            LedgerDate viewed = Date(2004, 3, 5)) {
        // Steps queued earlier through ui.Script or ui.Then play before these, so a test can queue
        // a first part and a check in C++, then pass the rest here.
        ui.Script(script);
        // A default argument cannot name a member, so account 0 stands for A here. For
        // LoadEditList 0 means all accounts, which a test reaches by selecting "All" in its
        // script.
        list = std::make_unique<CEditListDlg>(ui, app, account ? account : a, viewed, bounded);
        const int result = list->DoModal();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    // Queues a look at a control's text colour, which takes its place among the steps by the order
    // of the calls. The lambda runs later, inside DoModal, when this call's arguments are gone, so
    // it copies them.
    void ExpectColor(int id, Rgb color) {
        ui.Then(E::kDialog,
                [=](Dialog& dialog) { EXPECT_EQ(dialog.FindControl(id)->textColor, color) << id; });
    }

    static constexpr std::uint32_t kDollar = 1;
    std::uint32_t a = 0, b = 0;
    std::unique_ptr<CEditListDlg> list;
};

// Rows come by descending date, from 25 April in row 0 to 1 March in row 3. With the clock at 5
// March, 20 March is to come and 1 and 2 March are effective; the reconciled flag outweighs the
// later date of 25 April. A received row has no opener.
TEST_F(EditListDlgTest, OpensOnTheMonthWithEachRowsSymbols) {
    Add(a, 10, Date(2004, 3, 1), "effective");
    Add(a, 5, Date(2004, 3, 20), "to come", true);
    Add(a, 7, Date(2004, 4, 25), "reconciled later", false, kOpReconciled);
    Add(a, 8, Date(2004, 3, 2), "received", false, kOpBeamed | kOpRepetitive);
    // Dated before the viewed month, so it gets no row but makes up the whole remained figure,
    // -9.00.
    Add(a, 9, Date(2004, 2, 2), "february");
    Add(b, 11, Date(2004, 3, 3), "other account");
    ScriptBuilder script;
    // The second index of kHeaderPictures is the sort state: 0 descending active, 1 descending
    // idle, 2 ascending idle, 3 ascending active. At opening the date column is active and the
    // others idle, all descending.
    script.On(E::kDialog)
        .Expect(E::kAccountList, {{"items", {"A", "B", "All"}}, {"selection", 0}})
        .Expect(E::kDateList, {{"items", {"25/4", "20/3", "2/3", "1/3"}}, {"visible", true}})
        .Expect(E::kTypeList, {{"items", {"House", "Salary", "House", "House"}}})
        .Expect(E::kModeList, {{"items", {"Cash", "Cash", "Cash", "Cash"}}})
        .Expect(E::kAmountList, {{"items", {"-7.00", "5.00", "-8.00", "-10.00"}}})
        .Expect(E::kRemainedBox, {{"text", "-9.00"}, {"visible", true}, {"checked", false}})
        .Expect(E::kSumText, {{"text", "0.00"}})
        .Expect(E::kEmptyText, {{"visible", false}})
        // Row 0: reconciled though dated later; row 1: to come; row 2: received, repetitive.
        .Expect(E::kRowReconciled[0], {{"visible", true}})
        .Expect(E::kRowToCome[0], {{"visible", false}})
        .Expect(E::kRowToCome[1], {{"visible", true}})
        .Expect(E::kRowReceived[2], {{"visible", true}})
        .Expect(E::kRowOpeners[2], {{"visible", false}})
        .Expect(E::kRowEffective[2], {{"visible", true}})
        .Expect(E::kRowRepetitive[2], {{"visible", true}})
        .Expect(E::kRowEffective[3], {{"visible", true}})
        .Expect(E::kRowRepetitive[3], {{"visible", false}})
        .Expect(E::kRowChecks[3], {{"visible", true}})
        .Expect(E::kRowChecks[4], {{"visible", false}})
        .Expect(E::kRowOpeners[4], {{"visible", false}})
        .Expect(E::kHeaderPictures[0][0], {{"visible", true}})
        .Expect(E::kHeaderPictures[3][1], {{"visible", true}})
        .Expect(E::kHeaderPictures[3][0], {{"visible", false}})
        .Expect(E::kLockClosed, {{"visible", true}})
        .Expect(E::kLockOpen, {{"visible", false}});
    // Queued before Run hands over the script, so the colour is read as the list opens. The figure
    // is red because it is negative.
    ExpectColor(E::kRemainedBox, kRed);
    EXPECT_EQ(Run(script.Enter()), kResultOk);
    EXPECT_EQ(list->caption(), "March 2004");
}

TEST_F(EditListDlgTest, AllAccountsHideTheRemainedFigureAndAnEmptyMonthShowsTheText) {
    Add(a, 10, Date(2004, 3, 1), "a");
    Add(b, 11, Date(2004, 3, 3), "b");
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Select(E::kAccountList, "All")
            .Expect(E::kDateList, {{"items", {"3/3", "1/3"}}})
            .Expect(E::kRemainedBox, {{"visible", false}})
            .Expect(E::kRemainedLabel, {{"visible", false}})
            .Expect(E::kSumText, {{"text", "0.00"}})
            .Enter());
    // Bounded to February, the list of A is empty, as its one operation is from 1 March. Unbounded
    // it would still hold that row, since it runs on into later months.
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Expect(E::kEmptyText,
                    {{"visible", true}, {"text", "No operation for this(these) account(s)"}})
            .Expect(E::kDateList, {{"visible", false}})
            .Expect(E::kRowChecks[0], {{"visible", false}})
            .Enter(),
        a, true, Date(2004, 2, 1));
}

// The scroll range ends at the index of the last entry, so eleven entries give 0 to 10 with a page
// of ten. The furthest position is then 10 - 10 + 1 = 1, which puts entries 1 to 10 in the rows.
// With ten entries the range is 0 to 0 and the bar is disabled.
TEST_F(EditListDlgTest, TenEntriesDoNotScrollAndElevenShowEntriesOneToTenOnTheLastPage) {
    for (int day = 1; day <= 10; ++day)
        Add(a, static_cast<Amount>(day), Date(2004, 3, day), "row");
    ui.Then(E::kDialog, [](Dialog& dialog) {
        EXPECT_EQ(dialog.Scroll(E::kScrollBar), (ScrollState{0, 0, E::kRowCount, 0}));
        EXPECT_FALSE(dialog.IsEnabled(E::kScrollBar));
    });
    Run(ScriptBuilder().On(E::kDialog).Expect(E::kRowChecks[9], {{"visible", true}}).Enter());

    Add(a, 11, Date(2004, 3, 11), "row");
    ui.Then(E::kDialog, [](Dialog& dialog) {
        EXPECT_EQ(dialog.Scroll(E::kScrollBar), (ScrollState{0, 10, E::kRowCount, 0}));
        EXPECT_TRUE(dialog.IsEnabled(E::kScrollBar));
    });
    ui.Script(ScriptBuilder().On(E::kDialog).Scroll(E::kScrollBar, "pagedown"));
    // Runs inside DoModal, after Run has assigned `list`, so it reads the dialog now on screen. It
    // is queued after the scroll step, whose effect it checks.
    ui.Then(E::kDialog, [this](Dialog&) { EXPECT_EQ(list->firstShown(), 1); });
    Run(ScriptBuilder()
            .Expect(E::kDateList, {{"top", 1}})
            .Expect(E::kAmountList, {{"top", 1}})
            .Expect(E::kRowChecks[9], {{"visible", true}})
            .Enter());
}

// Amounts sort by signed value: 900, -10, -700. By size alone the big expense would come second. A
// tap is aimed at the picture now showing, so the index in each Tap also tells the state the
// column is in.
TEST_F(EditListDlgTest, HeadersResortAndAmountDescendingPutsTheLargestIncomeFirst) {
    Add(a, 10, Date(2004, 3, 1), "expense");
    Add(a, 900, Date(2004, 3, 2), "income", true);
    Add(a, 700, Date(2004, 3, 3), "big expense");
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Tap(E::kHeaderPictures[0][0]) // date: descending to ascending
            .Expect(E::kDateList, {{"items", {"1/3", "2/3", "3/3"}}})
            .Expect(E::kHeaderPictures[0][3], {{"visible", true}})
            .Expect(E::kHeaderPictures[0][0], {{"visible", false}})
            .Tap(E::kHeaderPictures[3][1]) // amount: idle descending to active descending
            .Expect(E::kAmountList, {{"items", {"900.00", "-10.00", "-700.00"}}})
            .Expect(E::kHeaderPictures[0][2], {{"visible", true}})
            .Expect(E::kHeaderPictures[3][0], {{"visible", true}})
            .Tap(E::kHeaderPictures[1][1]) // type: House before Salary, descending
            .Expect(E::kTypeList, {{"items", {"Salary", "House", "House"}}})
            .Enter());
}

// A tick lasts until the rows are loaded again. The script goes through three causes, a change of
// account, a change of currency and a return from the modify screen, and each time finds the row
// unticked and the sum at 0.00.
TEST_F(EditListDlgTest, ATickedDollarExpenseSumsToMinusTwentyInRedAndReloadsClearTicks) {
    OperationRecord dollars = LedgerBuilder::Expense(a, 10, Date(2004, 3, 1));
    dollars.currencyIndex = kDollar;
    ledger.Add(dollars);
    ui.Script(ScriptBuilder()
                  .On(E::kDialog)
                  .Check(E::kRowChecks[0], true)
                  .Expect(E::kSumText, {{"text", "-20.00"}})
                  .Expect(E::kAmountList, {{"items", {"-20.00"}}}));
    ExpectColor(E::kSumText, kRed);
    // Choosing B and then A loads A's rows anew. The row is ticked again before each later reload;
    // otherwise an empty box afterwards would prove nothing. In dollars the amount shows as
    // stored, -10.00.
    ui.Script(ScriptBuilder()
                  .Select(E::kAccountList, "B")
                  .Select(E::kAccountList, "A")
                  .Expect(E::kRowChecks[0], {{"checked", false}})
                  .Expect(E::kSumText, {{"text", "0.00"}})
                  .Check(E::kRowChecks[0], true)
                  .Select(E::kCurrencyList, kDollar)
                  .Expect(E::kRowChecks[0], {{"checked", false}})
                  .Expect(E::kSumText, {{"text", "0.00"}})
                  .Expect(E::kAmountList, {{"items", {"-10.00"}}})
                  .Check(E::kRowChecks[0], true)
                  .Tap(E::kRowOpeners[0])
                  .On(ModifyOpDlg::kDialog)
                  .Cancel()
                  .On(E::kDialog)
                  .Expect(E::kRowChecks[0], {{"checked", false}})
                  .Expect(E::kSumText, {{"text", "0.00"}}));
    ExpectColor(E::kSumText, kBlack);
    Run(ScriptBuilder().Enter());
    EXPECT_EQ(app.settings().displayCurrencyIndex, kDollar);
}

// Ticking the remained box puts its figure in the sum as the starting value, 30.00; the March
// expense then brings it to 30 - 10 = 20.00.
TEST_F(EditListDlgTest, TheRemainedBoxStartsTheSum) {
    Add(a, 30, Date(2004, 2, 1), "february income", true);
    Add(a, 10, Date(2004, 3, 1), "march");
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Expect(E::kRemainedBox, {{"text", "30.00"}})
            .Check(E::kRemainedBox, true)
            .Expect(E::kSumText, {{"text", "30.00"}})
            .Check(E::kRowChecks[0], true)
            .Expect(E::kSumText, {{"text", "20.00"}})
            .Enter());
}

// A tick is a flag in the loaded copy of the record. The row is ticked before its symbol is
// tapped, so that writing the whole copy back would carry the tick into the ledger, where the
// checks on the stored record would catch it.
TEST_F(EditListDlgTest, TheClosedLockAsksAndNoWritesNothing) {
    const std::uint32_t key = Add(a, 10, Date(2004, 3, 1), "x");
    const OperationRecord before = ledger.Get(key);
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Check(E::kRowChecks[0], true)
            .Tap(E::kRowEffective[0])
            .AnswerNo()
            .Expect(E::kRowEffective[0], {{"visible", true}})
            .Expect(E::kRowReconciled[0], {{"visible", false}})
            .Enter());
    const OperationRecord after = ledger.Get(key);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_THAT(Texts("question"),
                ElementsAre("To avoid reconciliation errors, the lock is closed. Do you want to "
                            "modify the reconciliation of this operation anyway?"));

    // Yes writes the reconciled flag and nothing of the tick; the open lock asks nothing.
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Check(E::kRowChecks[0], true)
            .Tap(E::kRowEffective[0])
            .AnswerYes()
            .Expect(E::kRowReconciled[0], {{"visible", true}})
            .Expect(E::kRowChecks[0], {{"checked", true}})
            .Tap(E::kLockClosed)
            .Expect(E::kLockOpen, {{"visible", true}})
            .Expect(E::kLockClosed, {{"visible", false}})
            .Enter());
    // Equality, not a bit test: the tick was on when the flag was written and must not have come
    // along.
    EXPECT_EQ(ledger.Get(key).flags, kOpReconciled);
    // The run before left the lock open, yet a new dialog starts with it closed, so it is opened
    // again.
    Run(ScriptBuilder().On(E::kDialog).Tap(E::kLockClosed).Tap(E::kRowReconciled[0]).Enter());
    EXPECT_EQ(ledger.Get(key).flags, 0);
    // The count covers all three runs: one question for the No, one for the Yes, none for the tap
    // with the lock open.
    EXPECT_EQ(Texts("question").size(), 2u);
    ExpectSoundLedger();
}

// Row 0 is the income of 4.00, to come, and row 1 the expense of 10.00, effective. A choice
// replaces the ticks rather than adding to them: CheckAll gives 4 - 10 = -6.00, then ToCome leaves
// row 0 alone and the sum is 4.00. Leaving the symbol screen by Enter without a choice keeps the
// ticks.
TEST_F(EditListDlgTest, TheSelectionBySymbolTicksRowsOrSaysNoneMatches) {
    Add(a, 10, Date(2004, 3, 1), "effective");
    Add(a, 4, Date(2004, 3, 20), "to come", true);
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Tap(E::kSymbolPicture)
            .On(S::kDialog)
            .Click(S::kChoiceButtons[static_cast<int>(SymbolChoice::Reconciled)])
            .AnswerOk()
            .On(E::kDialog)
            .Expect(E::kRowChecks[0], {{"checked", false}})
            .Tap(E::kSymbolPicture)
            .On(S::kDialog)
            .Click(S::kChoiceButtons[static_cast<int>(SymbolChoice::CheckAll)])
            .On(E::kDialog)
            .Expect(E::kRowChecks[0], {{"checked", true}})
            .Expect(E::kRowChecks[1], {{"checked", true}})
            .Expect(E::kSumText, {{"text", "-6.00"}})
            .Tap(E::kSymbolPicture)
            .On(S::kDialog)
            .Enter()
            .On(E::kDialog)
            .Expect(E::kSumText, {{"text", "-6.00"}})
            .Tap(E::kSymbolPicture)
            .On(S::kDialog)
            .Click(S::kChoiceButtons[static_cast<int>(SymbolChoice::ToCome)])
            .On(E::kDialog)
            .Expect(E::kRowChecks[0], {{"checked", true}})
            .Expect(E::kRowChecks[1], {{"checked", false}})
            .Expect(E::kSumText, {{"text", "4.00"}})
            .Enter());
    EXPECT_THAT(Messages(), ElementsAre("No operation corresponding to this choice. Tallybook "
                                        "cannot activate the automatic checking."));
}

TEST_F(EditListDlgTest, TheDetailPopupNamesTheTransferAccountsAndCloses) {
    OperationRecord transfer = LedgerBuilder::Expense(a, 25, Date(2004, 3, 2));
    transfer.typeKey = ledger.KeyOf(kExpenseTypeTable, "House");
    StoreText(transfer.memo, "savings");
    // Enters the transfer in both accounts. B's side has the opposite sign, 25.00, and shows no
    // type name, but its popup still reads A -> B, because the money goes the same way whichever
    // account is viewed.
    ledger.AddTransfer(transfer, b);
    ui.Script(ScriptBuilder()
                  .On(E::kDialog)
                  .Select(E::kTypeList, 0)
                  .Expect(E::kDateList, {{"selection", 0}})
                  .Expect(E::kAmountList, {{"selection", 0}})
                  .Expect(E::kAccountList, {{"visible", false}})
                  .Expect(E::kDetailText, {{"visible", true},
                                           {"text", "2/3/2004\t-25.00 EUR\nHouse, Transfer :\n"
                                                    "A -> B\nsavings"}}));
    ui.Then(E::kDialog, [](Dialog& dialog) {
        EXPECT_EQ(dialog.TimerPeriod(E::kDetailTimer), E::kDetailMilliseconds);
    });
    // The Timer step fires the timer by script, so the test does not wait the real period.
    Run(ScriptBuilder()
            .Timer(E::kDetailTimer)
            .Expect(E::kDetailText, {{"visible", false}})
            .Expect(E::kAccountList, {{"visible", true}})
            .Expect(E::kRemainedBox, {{"visible", true}})
            .Select(E::kAccountList, "B")
            .Select(E::kDateList, 0)
            .Expect(E::kDetailText,
                    {{"text", "2/3/2004\t25.00 EUR\n, Transfer :\nA -> B\nsavings"}})
            .Enter());
}

// Both operations are repetitive, and the date makes the difference. Row 0, on 20 March, is still
// to come and gets the message; row 1, on 1 March, is effective and opens the modify screen.
TEST_F(EditListDlgTest, ARepetitiveOperationToComeOpensNoModifyScreen) {
    Add(a, 10, Date(2004, 3, 20), "series", false, kOpRepetitive);
    Add(a, 10, Date(2004, 3, 1), "past series", false, kOpRepetitive);
    Run(ScriptBuilder()
            .On(E::kDialog)
            .Tap(E::kRowOpeners[0])
            .AnswerOk()
            .Tap(E::kRowOpeners[1])
            .On(ModifyOpDlg::kDialog)
            .Cancel()
            .On(E::kDialog)
            .Enter());
    EXPECT_THAT(Messages(), ElementsAre("It is impossible to modify a non effective operation "
                                        "except in the \"Repeat\" box."));
    EXPECT_THAT(Opened(), ElementsAre(E::kDialog, ModifyOpDlg::kDialog));
}

} // namespace
} // namespace tb::testing
