// Validation of the main screen's OK button: message priority, the cheque counter, the earliest
// date, records as stored (transfers, repetitions, fees), the balance alert and the budget gauge.
#include "entry/OperationValidation.h"

#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "entry/AccountRules.h"
#include "frame/CQuickPopupDlg.h"
#include "ledger/Budgets.h"
#include "ledger/LedgerCalendar.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"
#include "resources/Menu142.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/QuickPopupDlgIds.h"
#include "strings/StringTable.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Plays expense, income and transfer entries through a scripted main screen and checks what the
// ledger then holds, next to direct calls to the date, transfer, budget and sum functions behind
// it. The class's helpers prepare a type's budget, store an expense without the form, and build
// the script steps for one expense. Form tests set up the ledger first, since the screen is
// created inside Run, and then read back messages, opened dialogs and stored records. Recorded
// messages and dialogs pile up over the runs of one test, so loops look at the last message or at
// the growth in their number. Table indexes count from 1, while list positions on the form count
// from 0.
class OperationValidationTest : public MainScreenFixture {
  protected:
    // Reads the whole record, changes the budget fields and writes it back, so the type's other
    // fields, its budget currency among them, stay as they were. A failed ASSERT leaves this
    // helper but not the test that called it.
    void SetType(TableId table, const char* name, Amount budget, std::uint32_t periodDays,
                 Amount marchFactor = 1) {
        unsigned index = app.FindByName(table, name);
        Table<TypeRecord>& types = app.tables().types(table == kIncomeTypeTable);
        TypeRecord type{};
        ASSERT_TRUE(types.Read(index, type));
        type.budget = budget;
        type.budgetPeriodDays = periodDays;
        // Setting every month back to 1 keeps a factor from an earlier call out of the next one: a
        // test here calls this with a March factor of 0 and then again with the default.
        for (Amount& factor : type.monthFactor)
            factor = 1;
        // Months count from 0, so index 2 is March, the month the test clock stands in. A budget
        // of 200 with a factor of 1.5 counts as 300.
        type.monthFactor[2] = marchFactor;
        ASSERT_TRUE(types.Rewrite(index, type));
    }

    // Goes straight to AddOperation, so no form check runs and no popup needs a script step. The
    // flags stay 0, which makes it an expense: the amount is given as a positive number and lowers
    // the balance. The currency is index 0.
    void AddExpense(std::uint32_t account, const char* type, Amount amount, LedgerDate date) {
        OperationRecord operation{};
        operation.accountKey = account;
        operation.amount = amount;
        operation.typeKey = ledger.KeyOf(kExpenseTypeTable, type);
        operation.modeKey = ledger.KeyOf(kModeTable, "Cash");
        operation.date = date;
        ASSERT_TRUE(app.AddOperation(operation));
    }

    // `script` then an expense of `amount` on the first account with type Car, through the form.
    static ScriptBuilder ExpenseScript(const std::string& amount, ScriptBuilder script = {}) {
        // The steps already in `script` run first, then the amount, the type and OK. Whatever the
        // entry sets off, such as an alert or a gauge, must be answered by steps the caller adds
        // after these.
        return script.Type(MainDlg::kAmountField, amount)
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton);
    }
};

// Each case breaks one or more rules at once, and the message that appears shows which rule is
// checked first. In the second case the date is picked while A, which allows it, is still the
// source, so the refusal comes from the OK button after B is chosen.
TEST_F(OperationValidationTest, ShowsOneMessageInThePriorityDateAmountType) {
    ledger.AddAccount("A");
    ledger.AddAccount("B", {.created = Date(2004, 3, 1), .defaultMode = "Cash"});
    // A float near 1234567 moves in steps of 0.125, so 1234567.89 would become 1234567.875, over a
    // cent away. Near 250000 the step is 1/64, and 250000.50 falls exactly on one.
    struct Case {
        std::string steps;
        int message;
    } cases[] = {
        // No type and no amount: the amount is told.
        {ScriptBuilder().Click(MainDlg::kOkButton), kMsgEnterValidAmount},
        // A date the source account B does not allow, no amount, no type: the date is told.
        {ScriptBuilder()
             .PickDate(MainDlg::kDatePicker, "2004-02-01")
             .Select(MainDlg::kAccountList, "B")
             .Click(MainDlg::kOkButton),
         kFormerDateText},
        {ScriptBuilder().Type(MainDlg::kAmountField, "5").Click(MainDlg::kOkButton), kNoTypeText},
        // An amount of 0, or a lone decimal symbol, stores nothing: it is no amount.
        {ScriptBuilder()
             .Type(MainDlg::kAmountField, "0")
             .Select(MainDlg::kTypeList, "Car")
             .Click(MainDlg::kOkButton),
         kMsgEnterValidAmount},
        {ScriptBuilder()
             .Type(MainDlg::kAmountField, ".")
             .Select(MainDlg::kTypeList, "Car")
             .Click(MainDlg::kOkButton),
         kMsgEnterValidAmount},
        // Typed key by key, a number a record would keep a cent off stays in the field and is
        // refused with its own message; 250000.50 is kept exactly and passes to the type check.
        {ScriptBuilder()
             .Keys(MainDlg::kAmountField, "1234567.89")
             .Expect(MainDlg::kAmountField, {{"text", "1234567.89"}})
             .Select(MainDlg::kTypeList, "Car")
             .Click(MainDlg::kOkButton),
         kUnholdableAmountText},
        {ScriptBuilder().Keys(MainDlg::kAmountField, "250000.50").Click(MainDlg::kOkButton),
         kNoTypeText},
    };
    for (const Case& c : cases) {
        // Closing then asks whether to store a typed amount: no.
        // Closing asks whether to store a typed amount: no.
        const bool typed = c.steps.find(std::to_string(MainDlg::kAmountField)) != std::string::npos;
        // The script text holds the ids of the controls it touches, so finding the amount field's
        // id tells that something was typed there. The first two cases leave the field alone and
        // close without a question.
        const std::string close =
            typed ? "{\"do\": \"close\"}\n{\"answer\": \"no\"}\n" : "{\"do\": \"close\"}\n";
        Run(std::string(c.steps) + "\n{\"answer\": \"ok\"}\n" + close);
        // Messages of the earlier cases are still in the list, so the last one belongs to this
        // case.
        EXPECT_EQ(ui.Events("message").back()["text"], LoadString(c.message)) << c.steps;
    }
    // Seven cases give seven messages: a refusal stops at the first broken rule, and the question
    // asked on closing is not counted as a message.
    EXPECT_EQ(ui.Events("message").size(), 7u);
    EXPECT_EQ(app.counts().operations, 0u);
}

// The comma key shows up as a point in the field. After the store the kind, amount, memo, type and
// reconciled mark go back to their starting state, but the currency stays at the chosen index 6
// for the next entry.
TEST_F(OperationValidationTest, AnIncomeTypedWithEitherDecimalKeyIsStoredAndTheFormIsReset) {
    ledger.AddAccount("A");
    Run(ScriptBuilder()
            .Select(MainDlg::kKindList, "Income")
            .Keys(MainDlg::kAmountField, "12,50")
            .Expect(MainDlg::kAmountField, {{"text", "12.50"}})
            .Type(MainDlg::kMemoField, "gift")
            .Check(MainDlg::kReconciledCheck, true)
            .Select(MainDlg::kCurrencyList, 6)
            .Select(MainDlg::kTypeList, "Salary")
            .Click(MainDlg::kOkButton)
            .Expect(MainDlg::kKindList, {{"index", 0}})
            .Expect(MainDlg::kAmountField, {{"text", ""}, {"color", "#ff0000"}})
            .Expect(MainDlg::kMemoField, {{"text", ""}})
            .Expect(MainDlg::kTypeList, {{"index", -1}})
            .Expect(MainDlg::kReconciledCheck, {{"checked", false}})
            .Expect(MainDlg::kCurrencyList, {{"index", 6}})
            .Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].amount, 12.5f);
    EXPECT_EQ(operations[0].currencyIndex, 6u);
    // The script ticks reconciled but nothing for kOpEffective; the store adds that flag to this
    // operation dated today.
    EXPECT_EQ(operations[0].flags, kOpIncome | kOpReconciled | kOpEffective);
    EXPECT_EQ(operations[0].typeKey, ledger.KeyOf(kIncomeTypeTable, "Salary"));
    // No mode was picked in the script, so this is the account's default mode.
    EXPECT_EQ(operations[0].modeKey, ledger.KeyOf(kModeTable, "Cash"));
    // The clock stands at 10:00 on 5 March, and the stored date has lost the time of day.
    EXPECT_EQ(operations[0].date, Date(2004, 3, 5));
    EXPECT_STREQ(operations[0].memo, "gift");
    EXPECT_EQ(main->focus(), MainDlg::kAmountField);
    ExpectSoundLedger();
}

// The number at the start of the memo becomes the counter when the kind is Expense and the mode is
// Cheque. "987 rent" moves 41 to 987; "rent" has no number and an income does not use the counter,
// so both leave 41.
TEST_F(OperationValidationTest, ChequeCounterFollowsAnExpenseMemoEvenWhenValidationFails) {
    ledger.AddAccount("A");
    struct Case {
        const char* kind;
        const char* memo;
        std::int32_t counter;
    } cases[] = {{"Expense", "987 rent", 987}, {"Expense", "rent", 41}, {"Income", "987 rent", 41}};
    for (const Case& c : cases) {
        // Needed in each round, because the first case leaves the counter at 987.
        SetChequeCounter(41);
        // No type chosen: validation fails after the counter step.
        Run(ScriptBuilder()
                .Select(MainDlg::kKindList, c.kind)
                .Select(MainDlg::kModeList, "Cheque")
                .Type(MainDlg::kMemoField, c.memo)
                .Type(MainDlg::kAmountField, "10")
                .Click(MainDlg::kOkButton)
                .AnswerOk()
                .Close()
                .AnswerNo());
        EXPECT_EQ(ChequeCounter(), c.counter) << c.kind << " " << c.memo;
    }
    EXPECT_EQ(app.counts().operations, 0u);
}

// With the clock in February 2004 and three months of history, the history starts on 1 November
// 2003. An account created later moves the limit to its creation day, without the time of day: 15
// December at 9:00 gives 15 December.
TEST_F(OperationValidationTest, EarliestDateIsTheHistoryStartOrALaterCreationDate) {
    fake.clock().Set(Date(2004, 2, 10, 15));
    app.settings().historyMonths = 3;
    std::uint32_t old =
        ledger.AddAccount("Old", {.created = Date(2003, 6, 1), .defaultMode = "Cash"});
    std::uint32_t december =
        ledger.AddAccount("December", {.created = Date(2003, 12, 15, 9), .defaultMode = "Cash"});
    std::uint32_t january =
        ledger.AddAccount("January", {.created = Date(2004, 1, 20), .defaultMode = "Cash"});
    // A second key of 0 means there is no destination account.
    EXPECT_EQ(EarliestEntryDate(app, old, 0), Date(2003, 11, 1));
    EXPECT_EQ(EarliestEntryDate(app, december, 0), Date(2003, 12, 15));
    // With two accounts the later limit wins, whichever side of the transfer it comes from.
    EXPECT_EQ(EarliestEntryDate(app, old, january), Date(2004, 1, 20));
    EXPECT_EQ(EarliestEntryDate(app, january, december), Date(2004, 1, 20));
}

// The destination list leaves out the source account, so with B as source it holds A and C, and
// position 1 is C. The popup that follows OK asks for the income type of the receiving side, and
// its timer 1 closes it with the choice made.
TEST_F(OperationValidationTest, TransferFromTheSecondOfThreeAccountsCreditsTheThird) {
    std::uint32_t a = ledger.AddAccount("A");
    std::uint32_t b = ledger.AddAccount("B");
    std::uint32_t c = ledger.AddAccount("C");
    Run(ScriptBuilder()
            .Select(MainDlg::kKindList, "Transfer")
            .Select(MainDlg::kAccountList, "B")
            .Select(MainDlg::kDestinationList, 1)
            .Type(MainDlg::kAmountField, "50")
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton)
            .On(QuickPopupDlg::kDialog)
            .Select(QuickPopupDlg::kTypeList, "Rent")
            .Timer(1)
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kKindList, {{"index", 0}})
            .Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 2u);
    const OperationRecord& source = operations[0];
    const OperationRecord& destination = operations[1];
    EXPECT_EQ(source.accountKey, b);
    EXPECT_EQ(destination.accountKey, c);
    // Both halves carry the transfer flag; kOpIncome alone marks the receiving one.
    EXPECT_EQ(source.flags, kOpTransfer | kOpEffective);
    EXPECT_EQ(destination.flags, kOpTransfer | kOpIncome | kOpEffective);
    // A transfer has no payment mode, so the key is 0 on both sides.
    EXPECT_EQ(source.modeKey, 0u);
    EXPECT_EQ(destination.modeKey, 0u);
    EXPECT_EQ(source.typeKey, ledger.KeyOf(kExpenseTypeTable, "Car"));
    EXPECT_EQ(destination.typeKey, ledger.KeyOf(kIncomeTypeTable, "Rent"));
    // The source is stored first, at index 1, and the destination at index 2; each half holds the
    // key of the other.
    EXPECT_EQ(source.twinKey, OperationKey(2));
    EXPECT_EQ(destination.twinKey, OperationKey(1));
    // A must stay at 0: it would change if the list position were taken for a position among all
    // the accounts.
    EXPECT_EQ(app.Balance(a, Date(2004, 3, 5, 23)), 0.0f);
    EXPECT_EQ(app.Balance(b, Date(2004, 3, 5, 23)), -50.0f);
    EXPECT_EQ(app.Balance(c, Date(2004, 3, 5, 23)), 50.0f);
    ExpectSoundLedger();
}

TEST_F(OperationValidationTest, AnExpenseIsNeverStoredWithoutAMode) {
    // An account whose default mode is gone shows no mode; the expense takes the first mode.
    const std::uint32_t a = ledger.AddAccount("A");
    // No mode has the key 4242, so the account's default leads nowhere.
    ledger.ChangeAccount(a, [](AccountRecord& account) { account.defaultModeKey = 4242; });
    // The inner steps run before the amount is typed. Going to Income and back makes the form fill
    // in the mode again from the account, which leaves the list without a selection.
    Run(ExpenseScript("5", ScriptBuilder()
                               .Select(MainDlg::kKindList, "Income")
                               .Select(MainDlg::kKindList, "Expense")
                               .Expect(MainDlg::kModeList, {{"index", -1}}))
            .Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].modeKey, app.tables().modes.KeyAt(1));
    ExpectSoundLedger();
}

// Choosing B in the account list makes it the source and rebuilds the destination list from B, C
// to A, C. Position 0 is selected before and after but changes from B to A; with the old meaning
// kept, the transfer would run from B to B.
TEST_F(OperationValidationTest, TransferAfterTheAccountListStoresWhatTheFormShows) {
    const std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t b = ledger.AddAccount("B");
    ledger.AddAccount("C");
    Run(ScriptBuilder()
            .Select(MainDlg::kKindList, "Transfer")
            .Expect(MainDlg::kDestinationList, {{"items", {"B", "C"}}, {"index", 0}})
            .Menu(kCmdAccounts)
            .On(ListEditDlg::kDialog)
            .Select(ListEditDlg::kNameList, "B")
            .Click(kControlOk)
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kAccountList, {{"index", 1}})
            .Expect(MainDlg::kDestinationList, {{"items", {"A", "C"}}, {"index", 0}})
            .Type(MainDlg::kAmountField, "20")
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton)
            .On(QuickPopupDlg::kDialog)
            .Select(QuickPopupDlg::kTypeList, "Rent")
            .Timer(1)
            .On(MainDlg::kDialog)
            .Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].accountKey, b);
    EXPECT_EQ(operations[1].accountKey, a);
    ExpectSoundLedger();
}

// The first transfer and its five repetitions fall on 3 to 8 March. That makes 6 dates of 10 each,
// so 60 leaves A and reaches B, in 12 operations, two for each date.
TEST_F(OperationValidationTest, RepetitiveTransferDatedInThePastRepeatsOnBothSides) {
    // A daily transfer of 10 from A to B dated 3 March, five repetitions, entered on 5 March.
    const std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t b = ledger.AddAccount("B");
    OperationRecord source{};
    source.accountKey = a;
    source.amount = 10;
    source.flags = kOpTransfer | kOpRepetitive;
    source.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
    source.date = Date(2004, 3, 3);
    // StoreTransfer is called without the form here, so the test fills in the series fields
    // itself.
    source.firstDate = source.date;
    source.repeatRule = kPeriodDay;
    source.repeatsLeft = 5;
    OperationRecord destination{};
    std::uint32_t key = 0;
    ASSERT_TRUE(
        StoreTransfer(app, source, ledger.KeyOf(kIncomeTypeTable, "Salary"), b, destination, key));
    // StoreTransfer fills in both `destination` and `key`, and the stored destination belongs to
    // the series with that key.
    EXPECT_EQ(destination.seriesKey, key);

    // The clock has to move before maintenance runs, so that all the repetitions up to 8 March are
    // due. Days after the fifth repetition add nothing.
    fake.clock().Set(Date(2004, 3, 12, 9));
    ASSERT_TRUE(app.RunMaintenance(0, nullptr));
    EXPECT_EQ(app.Balance(a, Date(2004, 3, 12, 23)), -60.0f);
    EXPECT_EQ(app.Balance(b, Date(2004, 3, 12, 23)), 60.0f);
    EXPECT_EQ(Operations().size(), 12u);
    ExpectSoundLedger(); // every generated half names its twin and back
}

// A allows 1 February but B, the only possible destination, was created on 1 March. The picker
// itself refuses the date, before any click on OK, and goes back to the current date and time.
TEST_F(OperationValidationTest, TransferDestinationCreationDateLimitsTheDate) {
    ledger.AddAccount("A");
    ledger.AddAccount("B", {.created = Date(2004, 3, 1), .defaultMode = "Cash"});
    Run(ScriptBuilder()
            .Select(MainDlg::kKindList, "Transfer")
            .PickDate(MainDlg::kDatePicker, "2004-02-01")
            .AnswerOk()
            .Expect(MainDlg::kDatePicker, {{"date", "2004-03-05T10:00:00"}})
            .Close());
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(kFormerDateText)));
}

// Enter closes the popup with no type selected. The receiving half still needs a type and gets the
// first one in the income table.
TEST_F(OperationValidationTest, PickerClosedBeforeAChoiceGivesTheFirstIncomeType) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    Run(ScriptBuilder()
            .Select(MainDlg::kKindList, "Transfer")
            .Type(MainDlg::kAmountField, "5")
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton)
            .On(QuickPopupDlg::kDialog)
            .Enter()
            .On(MainDlg::kDialog)
            .Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[1].typeKey, app.tables().KeyAt(kIncomeTypeTable, 1));
    ExpectSoundLedger();
}

TEST_F(OperationValidationTest, RepetitiveOperationIsItsOwnSeries) {
    ledger.AddAccount("A");
    // The nested script runs first, so the 12 with three monthly repetitions is stored before the
    // 7. The repeat list is back at position 0 in between, which makes the second expense a plain
    // one.
    Run(ExpenseScript(
            "7", ExpenseScript("12", ScriptBuilder().Select(MainDlg::kRepeatList, "3 month(s)"))
                     .Expect(MainDlg::kRepeatList, {{"index", 0}}))
            .Close());
    EXPECT_EQ(main->repeatCount(), 0);
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 2u);
    // The first operation of a series uses its own key as the series key; an operation that does
    // not repeat has 0 there.
    EXPECT_EQ(operations[0].seriesKey, OperationKey(1));
    EXPECT_EQ(operations[0].flags, kOpRepetitive | kOpEffective);
    EXPECT_EQ(operations[0].repeatsLeft, 3);
    EXPECT_EQ(operations[0].repeatRule, kPeriodMonth);
    EXPECT_EQ(operations[0].firstDate, Date(2004, 3, 5));
    EXPECT_EQ(operations[0].repeatAnchor, app.RepeatAnchor(Date(2004, 3, 5), kPeriodMonth));
    EXPECT_EQ(operations[1].seriesKey, 0u);
    EXPECT_EQ(operations[1].flags, kOpEffective);
    ExpectSoundLedger();
}

TEST_F(OperationValidationTest, IndefiniteRepetitionKeepsNoCount) {
    ledger.AddAccount("A");
    Run(ExpenseScript("12", ScriptBuilder().Select(MainDlg::kRepeatList, "Indefinitely")).Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 1u);
    // A count of 0 does not mean the series is over here: the rule in repeatRule says that it goes
    // on without end.
    EXPECT_EQ(operations[0].repeatsLeft, 0);
    EXPECT_EQ(operations[0].repeatRule, kRepeatIndefinitely);
    EXPECT_EQ(operations[0].seriesKey, OperationKey(1));
}

TEST_F(OperationValidationTest, BankFeeAddsAFeeOperationOfTheBankingFeesType) {
    std::uint32_t a = ledger.AddAccount("A");
    BankFeeRecord rule{};
    rule.accountKey = a;
    // The fee rule is for one account and one mode. It matches because the script picks no mode
    // and the account's default is "Cash".
    rule.modeKey = ledger.KeyOf(kModeTable, "Cash");
    rule.fixedFee = 1.5f;
    ASSERT_TRUE(app.AddBankFee(rule));
    Run(ExpenseScript("20").Close());
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[1].amount, 1.5f);
    EXPECT_EQ(operations[1].typeKey, ledger.KeyOf(kExpenseTypeTable, "Banking fees"));
    ExpectSoundLedger();
}

// The limit is stored without a sign and counts as negative unless kAccountLimitPositive is set.
// With 500, a balance of -400 is still above -500 and -600 is below it. A positive 100 is missed
// by -50; with the "above" flag the alert waits for a balance over 100, which -600 is not.
TEST_F(OperationValidationTest, BalanceAlertComparesTodaysBalanceWithTheSignedLimit) {
    struct Case {
        std::uint32_t flags;
        Amount limit;
        const char* amount;
        bool alert;
    } cases[] = {
        {kAccountBalanceAlert, 0, "0.01", true},
        {kAccountBalanceAlert, 500, "400", false},
        {kAccountBalanceAlert, 500, "600", true},
        {kAccountBalanceAlert | kAccountLimitPositive, 100, "50", true},
        {kAccountBalanceAlert | kAccountAlertWhenAbove | kAccountLimitPositive, 100, "600", false},
        {0, 0, "600", false},
    };
    int account = 0;
    for (const Case& c : cases) {
        // Each case on a fresh account of the same name order: the new one sorts first.
        std::string name = std::string(1, static_cast<char>('Z' - account++));
        ledger.AddAccount(name, {.created = Date(2004, 1, 10),
                                 .optionFlags = c.flags,
                                 .alertLimit = c.limit,
                                 .defaultMode = "Cash"});
        // Queued ahead of the steps Run adds, so the new account is selected before the amount is
        // typed.
        ui.Script(ScriptBuilder().Select(MainDlg::kAccountList, 0));
        // Taken before the run, since messages of the earlier cases are still recorded.
        std::size_t before = ui.Events("message").size();
        ScriptBuilder script = ExpenseScript(c.amount);
        if (c.alert)
            script.AnswerOk();
        Run(script.Close());
        EXPECT_EQ(ui.Events("message").size(), before + (c.alert ? 1 : 0)) << c.amount;
    }
    for (const std::string& text : Texts("message"))
        EXPECT_EQ(text, LoadString(MainDlg::kLimitPassedText));
}

TEST_F(OperationValidationTest, BudgetGaugeShowsThePercentOfTheMonthlyBudgetWithItsFactor) {
    std::uint32_t a = ledger.AddAccount("A");
    SetType(kExpenseTypeTable, "Car", 200, kBudgetMonth, 1.5f);
    AddExpense(a, "Car", 100, Date(2004, 3, 2));
    AddExpense(a, "Car", 999, Date(2004, 2, 28)); // last month: outside the period
    ui.Script(ExpenseScript("80"));
    // Runs while the popup is open, after OK has stored the 80. The gauge paints the part of the
    // budget left, 40%, while BudgetGaugePercent below returns the part used, 60.
    ui.Then(QuickPopupDlg::kDialog, [](Dialog& gauge) {
        RecordingSurface surface;
        DialogDriver(gauge).PaintBackground(surface);
        EXPECT_THAT(surface.operations(), Contains(HasSubstr("'40%' in 110,32,230,69")));
        EXPECT_THAT(surface.operations(), Contains(HasSubstr("'Car' in 2,32,100,50")));
        EXPECT_EQ(gauge.caption(), "Budget plan");
        EXPECT_TRUE(gauge.HasTimer(1));
    });
    // Firing timer 1 closes the gauge, which hands the script back to the main screen.
    Run(ScriptBuilder().On(QuickPopupDlg::kDialog).Timer(1).On(MainDlg::kDialog).Close());
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, QuickPopupDlg::kDialog));
    // (100 + 80) * 100 / (200 * 1.5) = 60 % used, 40 % left.
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(),
                                 ledger.KeyOf(kExpenseTypeTable, "Car"), false),
              60);
}

TEST_F(OperationValidationTest, BudgetGaugeComparesTheBudgetInTheCurrencyOfTheTotal) {
    // 120.50 spent in dollars against a budget of 300 dollars: 40 % used, whatever the rate.
    ASSERT_EQ(LoadText(app.tables().currencies.At(2)->name), "Dollar(USD)"); // currency index 1
    std::uint32_t a = ledger.AddAccount("A");
    SetType(kExpenseTypeTable, "Car", 300, kBudgetMonth);
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    TypeRecord type{};
    ASSERT_TRUE(app.tables().expenseTypes.ReadKey(car, type));
    // SetType does not touch the budget's currency, so it is set in a second rewrite.
    type.budgetCurrencyIndex = 1;
    ASSERT_TRUE(app.tables().expenseTypes.RewriteKey(car, type));
    OperationRecord operation{};
    operation.accountKey = a;
    operation.amount = 120.5f;
    operation.currencyIndex = 1;
    operation.typeKey = car;
    operation.modeKey = ledger.KeyOf(kModeTable, "Cash");
    operation.date = Date(2004, 3, 2);
    ASSERT_TRUE(app.AddOperation(operation));
    // 120.5 * 100 / 300 is 40.17, given as 40. If only the spending were turned into euros at
    // 1.1343, it would be 106.23 and give 35.
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), 40);
}

// There is no percent when the budget is not above 0.001, when it has no period, or when the
// month's factor of 0 brings 200 down to 0. Just above the limit, 1 spent of 0.002 gives 1 * 100 /
// 0.002 = 50000.
TEST_F(OperationValidationTest, BudgetGaugeNeedsABudgetAboveOneThousandth) {
    std::uint32_t a = ledger.AddAccount("A");
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    AddExpense(a, "Car", 1, Date(2004, 3, 2));
    SetType(kExpenseTypeTable, "Car", 0.001f, kBudgetYear);
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), std::nullopt);
    SetType(kExpenseTypeTable, "Car", 200, kBudgetNone);
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), std::nullopt);
    SetType(kExpenseTypeTable, "Car", 200, kBudgetMonth, 0);
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), std::nullopt);
    SetType(kExpenseTypeTable, "Car", 0.002f, kBudgetYear);
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), 50000);
    // A total far past a tiny budget stays the largest percent instead of overflowing.
    AddExpense(a, "Car", 1e30f, Date(2004, 3, 3));
    // 1e30 * 100 / 0.002 is far beyond what an int can hold, so the result stops at INT_MAX.
    EXPECT_EQ(BudgetGaugePercent(app.tables(), app.Terms(), app.Now(), car, false), INT_MAX);
    ASSERT_TRUE(app.DeleteOperation(2));
    // No gauge opens for a type without a budget.
    Run(ExpenseScript("5")
            .On(QuickPopupDlg::kDialog)
            .Timer(CQuickPopupDlg::kCloseTimer)
            .On(MainDlg::kDialog)
            .Close());
    SetType(kExpenseTypeTable, "Car", 0, kBudgetYear);
    Run(ExpenseScript("5").Close());
    // The list covers both runs: the main screen and a gauge with the budget of 0.002, then the
    // main screen alone with a budget of 0.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, QuickPopupDlg::kDialog, MainDlg::kDialog));
}

// 20 March lies in the yearly budget period but after today, 5 March. The expense is stored, and
// the script has no popup step because no gauge opens.
TEST_F(OperationValidationTest, GaugeOfAFutureOperationIsNotShown) {
    ledger.AddAccount("A");
    SetType(kExpenseTypeTable, "Car", 200, kBudgetYear);
    Run(ExpenseScript("5", ScriptBuilder().PickDate(MainDlg::kDatePicker, "2004-03-20")).Close());
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog));
    EXPECT_EQ(app.counts().operations, 1u);
}

// Periods of several months are counted from January, so the start month is 8 - (8 - 1) % n: for
// four months 8 - 3 = 5, May, and for two, three or six months July. Without a period the start is
// that of the month. The time of day is dropped.
TEST(BudgetPeriodStart, BeginsTheDayTheMondayOrTheFirstMonthOfThePeriod) {
    const LedgerDate wednesday = Date(2004, 8, 11, 14);
    struct Case {
        std::uint32_t days;
        LedgerDate start;
    } cases[] = {
        {kBudgetDay, Date(2004, 8, 11)},        {kBudgetWeek, Date(2004, 8, 9)},
        {kBudgetMonth, Date(2004, 8, 1)},       {kBudgetTwoMonths, Date(2004, 7, 1)},
        {kBudgetThreeMonths, Date(2004, 7, 1)}, {kBudgetFourMonths, Date(2004, 5, 1)},
        {kBudgetSixMonths, Date(2004, 7, 1)},   {kBudgetYear, Date(2004, 1, 1)},
        {kBudgetNone, Date(2004, 8, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BudgetPeriodStart(wednesday, c.days), c.start) << c.days;
    // A Monday and a Sunday: the week starts that Monday and the Monday before.
    EXPECT_EQ(BudgetPeriodStart(Date(2004, 8, 9, 8), kBudgetWeek), Date(2004, 8, 9));
    EXPECT_EQ(BudgetPeriodStart(Date(2004, 8, 15, 8), kBudgetWeek), Date(2004, 8, 9));
}

// Expenses count as negative, and both end days belong to the range. Over all accounts, 10 + 20
// and 1.1343 dollars, which is 1 euro, give -31; the 40 has another type and the 80 is a day late.
TEST_F(OperationValidationTest, SumTypeOperationsCountsMatchingOperationsInTheReferenceCurrency) {
    std::uint32_t a = ledger.AddAccount("A");
    std::uint32_t b = ledger.AddAccount("B");
    AddExpense(a, "Car", 10, Date(2004, 3, 1));
    AddExpense(b, "Car", 20, Date(2004, 3, 5));
    AddExpense(a, "Books", 40, Date(2004, 3, 2));
    AddExpense(a, "Car", 80, Date(2004, 3, 6)); // after `to`
    OperationRecord dollars{};
    dollars.accountKey = a;
    dollars.amount = 1.1343f;
    dollars.currencyIndex = 1; // Dollar(USD), 1.1343 per euro
    dollars.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
    dollars.date = Date(2004, 3, 3);
    ASSERT_TRUE(app.AddOperation(dollars));
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    // Account 0 stands for all accounts. The range starts at noon on 1 March, yet the expense
    // stored at midnight that day counts, so days are compared and not times.
    EXPECT_FLOAT_EQ(SumTypeOperations(app.tables(), app.Terms(), 0, car, Date(2004, 3, 1, 12),
                                      Date(2004, 3, 5), false),
                    -31.0f);
    // For account A alone the 20 of B drops out: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(SumTypeOperations(app.tables(), app.Terms(), a, car, Date(2004, 3, 1),
                                      Date(2004, 3, 5), false),
                    -11.0f);
    // Asked for the income side, the same type key matches none of these expenses.
    EXPECT_EQ(SumTypeOperations(app.tables(), app.Terms(), 0, car, Date(2004, 3, 1),
                                Date(2004, 3, 5), true),
              0.0f);
}

} // namespace
} // namespace tb::testing
