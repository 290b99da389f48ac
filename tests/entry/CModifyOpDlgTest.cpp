// The modify screen through the scripted backend: its fill, the account, date, reconciled and
// repetition changes, OK with the transfer twin, Delete, and refused or failed writes.
#include "entry/CModifyOpDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/OperationValidation.h"
#include "ledger/LedgerCalendar.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "resources/ids/RepeatDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace M = ModifyOpDlg;

// Accounts Home and Savings (created 10 January 2004), and a transfer of 50 from Home to
// Savings on 1 March whose income half is a salary. Now is 5 March 2004.
class ModifyOpDlgTest : public LedgerScreenFixture {
  protected:
    // The base fixture has to be set up first, since it provides the ledger used here. Home is
    // added before Savings, so in the account list Home is index 0 and Savings index 1.
    void SetUp() override {
        LedgerScreenFixture::SetUp();
        home = ledger.AddAccount("Home");
        savings = ledger.AddAccount("Savings");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
        salary = ledger.KeyOf(kIncomeTypeTable, "Salary");
    }

    // Queues the script, then opens the screen on the operation with this key and plays it. The
    // dialog is gone on return, so its deleted() answer is copied into the fixture first. The
    // Finished check catches a screen that closes while steps are still waiting.
    int Run(std::uint32_t key, const std::string& script,
            ReconcileLock lock = ReconcileLock::Open) {
        ui.Script(script);
        CModifyOpDlg dialog(ui, app, key, lock);
        const int result = dialog.DoModal();
        deleted = dialog.deleted();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    // Returns the key of the expense half; the income half is reached through its twinKey. The
    // twin gets its own type in a second write because each half takes its type from a different
    // table, Car from the expense types and Salary from the income types.
    std::uint32_t AddTransfer() {
        OperationRecord out = LedgerBuilder::Expense(home, 50, Date(2004, 3, 1));
        out.typeKey = car;
        const std::uint32_t key = ledger.AddTransfer(out, savings);
        const std::uint32_t twin = ledger.Get(key).twinKey;
        OperationRecord in = ledger.Get(twin);
        in.typeKey = salary;
        EXPECT_TRUE(ledger.Rewrite(twin, in));
        return key;
    }

    // An expense of Home paid in cash for the car.
    std::uint32_t AddExpense(Amount amount, LedgerDate date) {
        OperationRecord op = LedgerBuilder::Expense(home, amount, date);
        op.typeKey = car;
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        return ledger.Add(op);
    }

    // A series of Home over 30, dated Wednesday 3 March 2004. That date matters to tests that
    // change the period, because a new repeat day is worked out from it.
    std::uint32_t AddSeries(std::uint32_t rule, std::int32_t left, std::int32_t anchor) {
        OperationRecord op = LedgerBuilder::Repeating(
            LedgerBuilder::Expense(home, 30, Date(2004, 3, 3)), rule, left);
        op.typeKey = car;
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        // The meaning of the anchor depends on the period: a weekday counted from Monday as 1, a
        // day of the month with 31 as the last day, or 32 * month + day for a yearly series. The
        // caller must pass one that suits the rule.
        op.repeatAnchor = anchor;
        return ledger.AddSeries(op);
    }

    // The keys are filled by SetUp. The deleted flag belongs to the latest Run and is overwritten
    // by the next one.
    std::uint32_t home = 0, savings = 0, car = 0, salary = 0;
    bool deleted = false;
};

// Uses Savings, the second account, so that a list left on its first entry would fail. The amount
// is shown as stored, 12.50, although the currency is index 8: this screen shows an operation in
// its own currency and converts nothing.
TEST_F(ModifyOpDlgTest, OpensOnTheOperationsValuesWithoutRepetitionControls) {
    OperationRecord fuel = LedgerBuilder::Expense(savings, 12.5f, Date(2004, 2, 20));
    fuel.currencyIndex = 8;
    fuel.modeKey = ledger.KeyOf(kModeTable, "Credit Card");
    fuel.typeKey = car;
    fuel.flags |= kOpReconciled;
    StoreText(fuel.memo, "Fuel");
    const std::uint32_t key = ledger.Add(fuel);

    ScriptBuilder script;
    script.On(M::kDialog)
        .Expect(M::kAccountList, {{"items", {"Home", "Savings"}}, {"index", 1}})
        .Expect(M::kAmountField, {{"text", "12.50"}, {"color", "#ff0000"}})
        .Expect(M::kCurrencyList, {{"index", 8}})
        .Expect(M::kModeList, {{"text", "Credit Card"}})
        .Expect(M::kTypeList, {{"text", "Car"}})
        .Expect(M::kDatePicker, {{"date", "2004-02-20T00:00:00"}})
        .Expect(M::kMemoField, {{"text", "Fuel"}})
        .Expect(M::kReconciledBox, {{"visible", true}, {"checked", true}});
    // All six repetition controls are hidden for an operation that does not repeat, while the
    // reconciled box is shown. For a series it is the other way round: the box is hidden and some
    // of these appear.
    for (int id : {M::kMoreLabel, M::kRepeatList, M::kCustomRepeatButton, M::kDayLabel, M::kDayList,
                   M::kYearDayPicker})
        script.Expect(id, {{"visible", false}});
    EXPECT_EQ(Run(key, script.Cancel()), kResultCancel);

    // The income counterpart: the amount turns from red to black and the type is looked up among
    // the income types.
    OperationRecord pay = LedgerBuilder::Income(home, 900, Date(2004, 3, 1));
    pay.typeKey = salary;
    const std::uint32_t income = ledger.Add(pay);
    Run(income, ScriptBuilder()
                    .Expect(M::kAmountField, {{"text", "900.00"}, {"color", "#000000"}})
                    .Expect(M::kTypeList, {{"text", "Salary"}})
                    .Cancel());
    EXPECT_EQ(ledger.Get(key).amount, 12.5f); // nothing is written on Cancel
}

// The halves share amount, memo and reconciled state, but each keeps its own account, type and
// direction. A change that copied the whole record across would break the checks on accountKey,
// typeKey and kOpIncome.
TEST_F(ModifyOpDlgTest, OkCarriesTheChangeOverToTheTransferTwin) {
    const std::uint32_t source = AddTransfer();
    const std::uint32_t twin = ledger.Get(source).twinKey;
    // For half of a transfer the mode list holds the single entry "Transfer". It stands for no
    // mode record, which is why modeKey is still 0 after OK.
    EXPECT_EQ(Run(source, ScriptBuilder()
                              .Expect(M::kModeList, {{"items", {"Transfer"}}, {"index", 0}})
                              .Type(M::kAmountField, "80")
                              .Type(M::kMemoField, "Savings plan")
                              .Check(M::kReconciledBox, true)
                              .Click(kControlOk)),
              kResultOk);
    const OperationRecord out = ledger.Get(source);
    const OperationRecord in = ledger.Get(twin);
    EXPECT_EQ(out.amount, 80);
    EXPECT_EQ(in.amount, 80);
    EXPECT_EQ(LoadText(in.memo), "Savings plan");
    EXPECT_EQ(out.accountKey, home);
    EXPECT_EQ(in.accountKey, savings);
    EXPECT_EQ(out.typeKey, car);
    EXPECT_EQ(in.typeKey, salary);
    EXPECT_FALSE(out.flags & kOpIncome);
    EXPECT_TRUE(in.flags & kOpIncome);
    // The two keys must go on pointing at each other after the rewrite, or later edits and
    // deletions could no longer find the other half.
    EXPECT_EQ(out.twinKey, twin);
    EXPECT_EQ(in.twinKey, source);
    EXPECT_TRUE(out.flags & kOpReconciled);
    EXPECT_TRUE(in.flags & kOpReconciled);
    EXPECT_EQ(out.modeKey, 0u);
    ExpectSoundLedger();

    // Edited from its income half, the expense half follows and stays an expense.
    EXPECT_EQ(Run(twin, ScriptBuilder().Type(M::kAmountField, "75").Enter()), kResultOk);
    // The edit went in through the twin, so finding 75 here shows that the carry-over works in
    // both directions.
    EXPECT_EQ(ledger.Get(source).amount, 75);
    EXPECT_FALSE(ledger.Get(source).flags & kOpIncome);
    EXPECT_EQ(ledger.Get(source).typeKey, car);
    ExpectSoundLedger();
}

// Three choices in one run: Late was created on 2 March, a day after the transfer, and is refused;
// Savings already holds the other half and is refused; Early dates from 10 January and is
// accepted.
TEST_F(ModifyOpDlgTest, AccountChangeIsRefusedBeforeItsCreationAndOntoTheOtherHalf) {
    const std::uint32_t late = ledger.AddAccount(
        "Late", {.currency = 1, .created = Date(2004, 3, 2), .defaultMode = "Cash"});
    const std::uint32_t early = ledger.AddAccount("Early");
    const std::uint32_t source = AddTransfer(); // dated 1 March
    // Each refusal comes at the moment of choosing, not at OK, and puts the list back on Home.
    // After a message box is answered, the script names the dialog again with On before its next
    // step.
    Run(source, ScriptBuilder()
                    .Select(M::kAccountList, "Late")
                    .AnswerOk()
                    .On(M::kDialog)
                    .Expect(M::kAccountList, {{"text", "Home"}})
                    .Select(M::kAccountList, "Savings")
                    .AnswerOk()
                    .On(M::kDialog)
                    .Expect(M::kAccountList, {{"text", "Home"}})
                    .Select(M::kAccountList, "Early")
                    .Click(kControlOk));
    // Exactly two messages in this order, so the choice of Early and the OK after it raised none.
    EXPECT_THAT(Messages(),
                ElementsAre(LoadString(kFormerDateText), LoadString(M::kSameAccountText)));
    EXPECT_EQ(ledger.Get(source).accountKey, early);
    // Moving the expense half to Early leaves the income half on Savings.
    EXPECT_EQ(ledger.Get(ledger.Get(source).twinKey).accountKey, savings);
    EXPECT_NE(late, 0u);
    ExpectSoundLedger();
}

// The two accounts need different creation dates here, or the test could not tell which half
// caused the refusal. Savings is moved to 1 February while Home stays at 10 January.
TEST_F(ModifyOpDlgTest, DateIsCheckedAgainstBothHalvesAccounts) {
    ledger.ChangeAccount(savings,
                         [](AccountRecord& account) { account.creationDate = Date(2004, 2, 1); });
    const std::uint32_t source = AddTransfer();
    // 20 January is late enough for Home but too early for Savings, so it is refused on the twin's
    // account and the picker returns to 1 March. 3 February suits both accounts.
    Run(source, ScriptBuilder()
                    .PickDate(M::kDatePicker, "2004-01-20")
                    .AnswerOk()
                    .On(M::kDialog)
                    .Expect(M::kDatePicker, {{"date", "2004-03-01T00:00:00"}})
                    .PickDate(M::kDatePicker, "2004-02-03T15:30")
                    .Enter());
    EXPECT_THAT(Messages(), ElementsAre(LoadString(kFormerDateText)));
    // The 15:30 picked along with the day leaves no trace: the stored value equals the plain date,
    // in both halves.
    EXPECT_EQ(ledger.Get(source).date, Date(2004, 2, 3));
    EXPECT_EQ(ledger.Get(ledger.Get(source).twinKey).date, Date(2004, 2, 3));

    // Home alone was created on 10 January: the same day is fine for one of its own operations.
    const std::uint32_t own = AddExpense(5, Date(2004, 3, 1));
    Run(own, ScriptBuilder().PickDate(M::kDatePicker, "2004-01-20").Enter());
    EXPECT_EQ(ledger.Get(own).date, Date(2004, 1, 20));
}

// With the lock closed, a click on the box asks first. No puts the box back, and the Enter that
// follows saves the operation with its flag unchanged; Yes lets the new state through.
TEST_F(ModifyOpDlgTest, ClosedLockAsksBeforeTheReconciledStateChanges) {
    const std::uint32_t key = AddExpense(5, Date(2004, 3, 1));
    Run(key,
        ScriptBuilder()
            .Check(M::kReconciledBox, true)
            .AnswerNo()
            .On(M::kDialog)
            .Expect(M::kReconciledBox, {{"checked", false}})
            .Enter(),
        ReconcileLock::Closed);
    EXPECT_FALSE(ledger.Get(key).flags & kOpReconciled);
    EXPECT_THAT(Texts("question"), ElementsAre(LoadString(M::kReconcileLockedText)));

    Run(key, ScriptBuilder().Check(M::kReconciledBox, true).AnswerYes().On(M::kDialog).Enter(),
        ReconcileLock::Closed);
    EXPECT_TRUE(ledger.Get(key).flags & kOpReconciled);

    // Open, the box changes without a question.
    Run(key, ScriptBuilder().Check(M::kReconciledBox, false).Enter(), ReconcileLock::Open);
    EXPECT_FALSE(ledger.Get(key).flags & kOpReconciled);
    // The recorded questions add up over all runs of a test. Two are left from the closed runs, so
    // the open run added none.
    EXPECT_EQ(Texts("question").size(), 2u);
}

// An empty field and "0.00" fail the same check at OK, by button and by Enter alike, and the
// screen stays open for another try. "-3" does not get that far: the field refuses the text and
// still shows "0.00".
TEST_F(ModifyOpDlgTest, EmptyOrZeroAmountIsRefusedAndTheScreenStays) {
    const std::uint32_t key = AddExpense(5, Date(2004, 3, 1));
    EXPECT_EQ(Run(key, ScriptBuilder()
                           .Type(M::kAmountField, "")
                           .Click(kControlOk)
                           .AnswerOk()
                           .On(M::kDialog)
                           .Type(M::kAmountField, "0.00")
                           .Enter()
                           .AnswerOk()
                           .On(M::kDialog)
                           .Type(M::kAmountField, "-3")
                           .Expect(M::kAmountField, {{"text", "0.00"}})
                           .Cancel()),
              kResultCancel);
    // Taken from the same fault-to-message lookup the validation header offers, so the test
    // follows the text if that changes.
    const std::string invalid = LoadString(EntryFaultMessage(EntryFault::Amount));
    EXPECT_THAT(Messages(), ElementsAre(invalid, invalid));
    // Two refused OKs and a Cancel have left the stored amount at 5.
    EXPECT_EQ(ledger.Get(key).amount, 5);
}

// A two-monthly period is shown on the button, which takes the place of the repeat list. The
// button's wording tells the two kinds apart: "Every 2 month(s)" for an endless series, "4 *
// week(s)" for a counted one.
TEST_F(ModifyOpDlgTest, EndlessTwoMonthlySeriesOpensTheRepetitionScreenAndBecomesFourWeeks) {
    const std::uint32_t key = AddSeries(kPeriodTwoMonths | kRepeatIndefinitely, 0, 3);
    // Once the period is weekly, the day list changes from days of the month to weekdays. 3 March
    // 2004 is a Wednesday, shown at index 2 because Monday is index 0.
    Run(key, ScriptBuilder()
                 .Expect(M::kReconciledBox, {{"visible", false}})
                 .Expect(M::kMoreLabel, {{"visible", true}, {"text", "More"}})
                 .Expect(M::kRepeatList, {{"visible", false}})
                 .Expect(M::kCustomRepeatButton, {{"visible", true}, {"text", "Every 2 month(s)"}})
                 .Expect(M::kDayList, {{"visible", true}, {"text", "3"}})
                 .Click(M::kCustomRepeatButton)
                 .On(RepeatDlg::kDialog)
                 .Expect(RepeatDlg::kPeriodList, {{"text", "2 months"}})
                 .Expect(RepeatDlg::kIndefinitelyBox, {{"checked", true}})
                 .Expect(RepeatDlg::kCountField, {{"visible", false}})
                 .Select(RepeatDlg::kPeriodList, "week")
                 .Check(RepeatDlg::kIndefinitelyBox, false)
                 .Type(RepeatDlg::kCountField, "4")
                 .Click(kControlOk)
                 .On(M::kDialog)
                 .Expect(M::kCustomRepeatButton, {{"visible", true}, {"text", "4 * week(s)"}})
                 .Expect(M::kDayList, {{"text", "Wednesday"}, {"index", 2}})
                 .Select(M::kDayList, "Friday")
                 .Enter());
    const OperationRecord op = ledger.Get(key);
    // The rule must equal the bare week code: unticking the box has to clear the
    // kRepeatIndefinitely bit as well as bring in the count of 4.
    EXPECT_EQ(op.repeatRule, kPeriodWeek);
    EXPECT_EQ(op.repeatsLeft, 4);
    // Weekday anchors start at 1 for Monday, one more than the list index, so Wednesday at index 2
    // is 3 and Friday is 5.
    EXPECT_EQ(op.repeatAnchor, 5); // Friday
    EXPECT_TRUE(op.flags & kOpRepetitive);
}

// A plain monthly series fits the repeat list, unlike the two-monthly one. Choosing "NO" hides the
// day controls, and OK then clears both the repetitive flag and the count of 5.
TEST_F(ModifyOpDlgTest, NoEndsTheSeriesAndLastDayKeepsAnchorThirtyOne) {
    const std::uint32_t ending = AddSeries(kPeriodMonth, 5, 3);
    Run(ending, ScriptBuilder()
                    .Expect(M::kRepeatList, {{"visible", true}, {"text", "5 month(s)"}})
                    .Select(M::kRepeatList, "NO")
                    .Expect(M::kDayLabel, {{"visible", false}})
                    .Expect(M::kDayList, {{"visible", false}})
                    .Enter());
    EXPECT_FALSE(ledger.Get(ending).flags & kOpRepetitive);
    EXPECT_EQ(ledger.Get(ending).repeatsLeft, 0);

    // Anchor 31 is shown as "Last day" at index 30, the anchor less one. Going from three times to
    // endless keeps the period, so the anchor must survive; worked out again from the operation's
    // date, 3 March, it would become 3.
    const std::uint32_t lastDay = AddSeries(kPeriodMonth, 3, 31);
    Run(lastDay, ScriptBuilder()
                     .Expect(M::kDayList, {{"text", "Last day"}, {"index", 30}})
                     .Select(M::kRepeatList, "Indefinitely")
                     .Expect(M::kDayList, {{"text", "Last day"}})
                     .Enter());
    const OperationRecord op = ledger.Get(lastDay);
    EXPECT_EQ(op.repeatAnchor, 31);
    // An endless series carries the extra bit in its rule and a count of 0.
    EXPECT_EQ(op.repeatRule, kPeriodMonth | kRepeatIndefinitely);
    EXPECT_EQ(op.repeatsLeft, 0);
}

TEST_F(ModifyOpDlgTest, YearlySeriesShowsItsDayInThisYearsCalendar) {
    // 32 * 3 + 15 is 111. Days go up to 31, so dividing by 32 gives the month and the remainder
    // gives the day: 3 and 15, the 15th of March. The anchor holds no year, so the picker has to
    // supply one.
    const std::uint32_t key = AddSeries(kPeriodYear, 3, 32 * 3 + 15);
    Run(key, ScriptBuilder()
                 .Expect(M::kYearDayPicker, {{"visible", true}, {"date", "2004-03-15T00:00:00"}})
                 .Expect(M::kDayList, {{"visible", false}})
                 .Expect(M::kDayLabel, {{"visible", true}})
                 .PickDate(M::kYearDayPicker, "2004-07-04")
                 .Enter());
    // 4 July is stored as 32 * 7 + 4 = 228.
    EXPECT_EQ(ledger.Get(key).repeatAnchor, 32 * 7 + 4);
}

// Covers both ways into the repetition screen, the button and the "Other..." entry. After Cancel
// the list must go back to "5 month(s)", not stay on "Other...".
TEST_F(ModifyOpDlgTest, OtherThenCancelKeepsTheRepetitionThereWas) {
    const std::uint32_t key = AddSeries(kPeriodTwoMonths | kRepeatIndefinitely, 0, 3);
    Run(key, ScriptBuilder()
                 .Click(M::kCustomRepeatButton)
                 .On(RepeatDlg::kDialog)
                 .Cancel()
                 .On(M::kDialog)
                 .Expect(M::kCustomRepeatButton, {{"text", "Every 2 month(s)"}})
                 .Enter());
    const std::uint32_t monthly = AddSeries(kPeriodMonth, 5, 3);
    // Opened from "Other...", the repetition screen starts on the current period but with a count
    // of 0, not 5. The second visit is confirmed, and the new yearly series takes its day from the
    // operation's date, 3 March.
    Run(monthly,
        ScriptBuilder()
            .Select(M::kRepeatList, "Other...")
            .On(RepeatDlg::kDialog)
            .Expect(RepeatDlg::kPeriodList, {{"text", "month"}})
            .Expect(RepeatDlg::kCountField, {{"text", "0"}})
            .Cancel()
            .On(M::kDialog)
            .Expect(M::kRepeatList, {{"text", "5 month(s)"}})
            .Select(M::kRepeatList, "Other...")
            .On(RepeatDlg::kDialog)
            .Select(RepeatDlg::kPeriodList, "year")
            .Type(RepeatDlg::kCountField, "2")
            .Enter()
            .On(M::kDialog)
            .Expect(M::kYearDayPicker, {{"visible", true}, {"date", "2004-03-03T00:00:00"}})
            .Enter());
    EXPECT_EQ(ledger.Get(key).repeatRule, kPeriodTwoMonths | kRepeatIndefinitely);
    EXPECT_EQ(ledger.Get(monthly).repeatRule, kPeriodYear);
    EXPECT_EQ(ledger.Get(monthly).repeatsLeft, 2);
    // 32 * 3 + 3 = 99, the yearly form of 3 March; the monthly anchor of 3 would be no valid day
    // of the year.
    EXPECT_EQ(ledger.Get(monthly).repeatAnchor, 32 * 3 + 3);
}

TEST_F(ModifyOpDlgTest, DeleteRemovesBothHalvesAtOnce) {
    const std::uint32_t source = AddTransfer();
    const std::uint32_t kept = AddExpense(5, Date(2004, 3, 1));
    // Delete closes the screen with the same result as Cancel. A caller that has to tell them
    // apart must ask deleted().
    EXPECT_EQ(Run(source, ScriptBuilder().Click(M::kDeleteButton)), kResultCancel);
    EXPECT_TRUE(deleted);
    // Stops the test here if the count is wrong, since front() on an empty list is undefined. The
    // one operation left must be the unrelated expense, so both halves went in a single step and
    // without a question.
    ASSERT_EQ(ledger.Operations().size(), 1u);
    EXPECT_EQ(ledger.Operations().front().key, kept);
    EXPECT_THAT(Texts("question"), IsEmpty());
    ExpectSoundLedger();

    // The platform's cancel action is no Delete.
    EXPECT_EQ(Run(kept, ScriptBuilder().Cancel()), kResultCancel);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(ledger.Operations().size(), 1u);
}

TEST_F(ModifyOpDlgTest, AnOperationThatIsGoneClosesTheScreen) {
    // The ledger of this test holds no operations, so no key can be found. The script is empty
    // too: the screen has to close by itself, without waiting for any input.
    EXPECT_EQ(Run(4242, ""), kResultCancel);
}

// The ledger refuses the rewrite or the deletion: its reason is shown, both halves stay as they
// were and the screen stays open.
TEST_F(ModifyOpDlgTest, AFailedWriteIsToldAndChangesNothing) {
    const std::uint32_t source = AddTransfer();
    const std::uint32_t twin = ledger.Get(source).twinKey;
    // Comes after AddTransfer, which has to write to the ledger itself.
    FailLedgerWrites();
    // After the failed OK the field still shows "80" as typed, so the user's input is not lost.
    // Delete then fails in the same run, and the screen remains open until Cancel.
    EXPECT_EQ(Run(source, ScriptBuilder()
                              .Type(M::kAmountField, "80")
                              .Click(kControlOk)
                              .AnswerOk()
                              .On(M::kDialog)
                              .Expect(M::kAmountField, {{"text", "80"}})
                              .Click(M::kDeleteButton)
                              .AnswerOk()
                              .On(M::kDialog)
                              .Cancel()),
              kResultCancel);
    // A Delete that was clicked but failed must not be reported as done.
    EXPECT_FALSE(deleted);
    ASSERT_EQ(Messages().size(), 2u);
    // Both messages name the ledger's path, so the user can see which file could not be written.
    for (const std::string& message : Messages())
        EXPECT_NE(message.find(app.ledger().Path()), std::string::npos) << message;
    ASSERT_EQ(ledger.Operations().size(), 2u);
    EXPECT_EQ(ledger.Get(source).amount, 50);
    EXPECT_EQ(ledger.Get(twin).amount, 50);
}

} // namespace
} // namespace tb::testing
