// The main screen through the scripted backend: first run, form fills and reshaping, cheque
// numbers, repetitions, the amount filter, the date check, commands and the lock.
#include "entry/CMainDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "resources/Menu142.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/RepeatDlgIds.h"
#include "resources/ids/RepeatListDlgIds.h"
#include "strings/StringTable.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// Tests put the accounts they need in the ledger, build a script of user actions and expected
// control states, and hand it to Run, which plays it against the main screen. Expect steps check a
// control in the middle of the script; assertions after Run look at what outlives it: the main
// object, the record counts and the event log behind Texts and Opened. That log gathers the events
// of all the runs in a test. A message or question has to be answered at the point where it comes
// up, and On names the dialog in front after another has opened or closed, so the steps must
// follow the order of the screens.
class CMainDlgTest : public MainScreenFixture {};

TEST_F(CMainDlgTest, FirstRunOpensTheAccountScreenBeforeTheForm) {
    // No account is added beforehand, which is what brings up the message and then the account
    // screen. With Cancel hidden, the script goes on by entering an account, and that account is
    // the one selected once the form is shown.
    Run(ScriptBuilder()
            .AnswerOk()
            .On(AccountDlg::kDialog)
            .Expect(kControlCancel, {{"visible", false}})
            .Type(AccountDlg::kBalanceField, "100")
            .Enter()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kAccountList,
                    {{"items", {"Current Account", "-Modify-"}}, {"index", 0}})
            .Close());
    // The main screen opens first and the account screen on top of it, so the form already exists,
    // still unfilled, while the account is entered.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, AccountDlg::kDialog));
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(AccountDlg::kFirstRunMessage)));
    // The wait popup comes after the account screen: the form is filled once an account exists.
    const auto& log = ui.log();
    auto accountClosed = std::find_if(log.begin(), log.end(), [](const LogEvent& e) {
        return e["event"] == "close" && e["dialog"] == AccountDlg::kDialog;
    });
    auto waitShown = std::find_if(log.begin(), log.end(),
                                  [](const LogEvent& e) { return e["event"] == "wait"; });
    // Both searches stop at the first match, so a wait popup shown before the account screen
    // closed would have the smaller position and fail here.
    EXPECT_LT(accountClosed - log.begin(), waitShown - log.begin());
    EXPECT_EQ(app.counts().accounts, 1u);
}

TEST_F(CMainDlgTest, OpensWithEveryListFilledAndTheAccountsDefaults) {
    ledger.AddAccount("Main");
    // The type list shows a text while its index is -1: "-Choose-" is a prompt and not an entry,
    // so no type counts as chosen yet. The other lists start on entry 0.
    Run(ScriptBuilder()
            .Expect(MainDlg::kKindList,
                    {{"items", {"Expense", "Income", "Transfer"}}, {"index", 0}})
            .Expect(MainDlg::kAccountList, {{"items", {"Main", "-Modify-"}}, {"index", 0}})
            .Expect(MainDlg::kDestinationList, {{"visible", false}})
            .Expect(MainDlg::kTransferArrow, {{"visible", false}})
            .Expect(MainDlg::kModeList, {{"index", 0}, {"text", "Cash"}})
            .Expect(MainDlg::kTypeList, {{"index", -1}, {"text", "-Choose-"}})
            .Expect(MainDlg::kRepeatList, {{"index", 0}, {"text", "NO"}})
            .Expect(MainDlg::kCustomRepeatButton, {{"visible", false}})
            .Expect(MainDlg::kCurrencyList, {{"index", 0}})
            .Expect(MainDlg::kAmountField, {{"color", "#ff0000"}})
            .Expect(MainDlg::kDatePicker, {{"date", "2004-03-05T10:00:00"}})
            .Close());
    // An entry with months sits at the position equal to its count: "4 month(s)" at 4, "11
    // month(s)" at 11. Entry 0 is "NO" and the last, 13, is "Other...". Later tests rely on this
    // when they expect an index for a count.
    EXPECT_EQ(main->ItemCount(MainDlg::kRepeatList), 14);
    EXPECT_EQ(main->ItemText(MainDlg::kRepeatList, 11), "11 month(s)");
    EXPECT_EQ(main->ItemText(MainDlg::kRepeatList, 13), "Other...");
    // Looked up from the end, so the check holds whatever number of types the ledger starts with.
    EXPECT_EQ(main->ItemText(MainDlg::kTypeList, main->ItemCount(MainDlg::kTypeList) - 1),
              "-Modify-");
}

// One form fill: the kind and memo entered before Cheque mode is chosen, and the memo expected
// afterwards.
struct ChequeCase {
    // Last number used, so the memo gets counter + 1: 41 gives 42. With -1 the mode does not
    // number and the memo stays as typed.
    std::int32_t counter;
    std::string memo;
    const char* kind;
    std::string expected;
};

TEST_F(CMainDlgTest, ChequeModePutsTheNextNumberInFrontOfAnExpenseMemo) {
    ledger.AddAccount("Main");
    // Exactly as long as a memo may be: with "42 " in front it would reach 62 characters, so the
    // last three are cut and the number is kept.
    const std::string long59(59, 'x');
    // Only the coming number counts as already present: "42 fuel" is left alone, but "7 fuel"
    // becomes "42 7 fuel". A leading space serves as the separator, so " fuel" does not end up
    // with two, and an empty memo becomes "42" with no space after it. Income is never numbered.
    const ChequeCase cases[] = {
        {41, "", "Expense", "42"},
        {41, "fuel", "Expense", "42 fuel"},
        {41, "42 fuel", "Expense", "42 fuel"},
        {41, "7 fuel", "Expense", "42 7 fuel"},
        {41, " fuel", "Expense", "42 fuel"},
        {41, "fuel", "Income", "fuel"},
        {-1, "fuel", "Expense", "fuel"},
        {41, long59, "Expense", ("42 " + long59).substr(0, 59)},
    };
    for (const ChequeCase& c : cases) {
        SetChequeCounter(c.counter);
        // The mode is chosen last because that choice is what numbers the memo; the kind and the
        // memo of the case must be in place by then.
        Run(ScriptBuilder()
                .Select(MainDlg::kKindList, c.kind)
                .Type(MainDlg::kMemoField, c.memo)
                .Select(MainDlg::kModeList, "Cheque")
                .Expect(MainDlg::kMemoField, {{"text", c.expected}})
                .Close());
    }
}

TEST_F(CMainDlgTest, OtherThenCancelGoesBackToTheListEntryOfTheCount) {
    ledger.AddAccount("Main");
    // Choosing "Other..." moves the list off its entry, so Cancel has to put it back from the
    // count in force. After "4 month(s)" that is entry 4. After "Indefinitely" the list lands on
    // entry 0, "NO", not on "Indefinitely" again.
    Run(ScriptBuilder()
            .Select(MainDlg::kRepeatList, "Indefinitely")
            .Select(MainDlg::kRepeatList, "Other...")
            .On(RepeatDlg::kDialog)
            .Cancel()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kRepeatList, {{"index", 0}})
            .Select(MainDlg::kRepeatList, "4 month(s)")
            .Select(MainDlg::kRepeatList, "Other...")
            .On(RepeatDlg::kDialog)
            .Cancel()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kRepeatList, {{"index", 4}})
            .Close());
    // A choice made in the list itself is held as a bare count, here 4, with no settings bits.
    EXPECT_EQ(main->repeatSettings(), 0u);
    EXPECT_EQ(main->repeatCount(), 4);
}

// A repetition entered on the repetition screen and where the main screen then shows it.
struct CustomRepeat {
    const char* period;
    const char* count;
    // True when the button takes the place of the list.
    bool onButton;
    // Expected list position; -1 and not compared when the button shows.
    int entry;
};

TEST_F(CMainDlgTest, CustomRepetitionShowsInTheListOnlyWhenItFits) {
    ledger.AddAccount("Main");
    // The list holds months up to 11, so 5 months selects entry 5. Three weeks has no entry
    // because the period differs, and 12 months none because the count is one too high; both go to
    // the button.
    const CustomRepeat cases[] = {
        {"week", "3", true, -1},
        {"month", "5", false, 5},
        {"month", "12", true, -1},
    };
    for (const CustomRepeat& c : cases) {
        Run(ScriptBuilder()
                .Select(MainDlg::kRepeatList, LoadString(kOtherText))
                .On(RepeatDlg::kDialog)
                .Select(RepeatDlg::kPeriodList, c.period)
                .Type(RepeatDlg::kCountField, c.count)
                .Enter()
                .On(MainDlg::kDialog)
                .Close());
        SCOPED_TRACE(std::string(c.period) + " " + c.count);
        // The button and the list replace each other, so one of the two is visible in each case,
        // never both.
        EXPECT_EQ(main->IsVisible(MainDlg::kCustomRepeatButton), c.onButton);
        EXPECT_EQ(main->IsVisible(MainDlg::kRepeatList), !c.onButton);
        if (c.onButton)
            EXPECT_EQ(main->Text(MainDlg::kCustomRepeatButton),
                      app.RepeatText(main->repeatCount(), main->repeatSettings()));
        else
            EXPECT_EQ(main->Selection(MainDlg::kRepeatList), c.entry);
    }
}

TEST_F(CMainDlgTest, CustomRepeatButtonReopensTheRepetitionWithTheCurrentChoice) {
    ledger.AddAccount("Main");
    // Two rounds show both directions. Three weeks brings up the button, and clicking it opens the
    // repetition screen with the 3 still in it. Changing that to two months fits the list again,
    // so the list returns with entry 2 selected.
    Run(ScriptBuilder()
            .Select(MainDlg::kRepeatList, "Other...")
            .On(RepeatDlg::kDialog)
            .Select(RepeatDlg::kPeriodList, "week")
            .Type(RepeatDlg::kCountField, "3")
            .Enter()
            .On(MainDlg::kDialog)
            .Click(MainDlg::kCustomRepeatButton)
            .On(RepeatDlg::kDialog)
            .Expect(RepeatDlg::kCountField, {{"text", "3"}})
            .Type(RepeatDlg::kCountField, "2")
            .Select(RepeatDlg::kPeriodList, "month")
            .Enter()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kRepeatList, {{"visible", true}, {"index", 2}})
            .Close());
    // The mask picks out the period bits, so other bits in the settings do not affect this
    // comparison.
    EXPECT_EQ(main->repeatSettings() & kPeriodMask, kPeriodMonth);
    EXPECT_EQ(main->repeatCount(), 2);
}

TEST_F(CMainDlgTest, AmountFieldRefusesASecondSeparatorALetterOrAMinus) {
    ledger.AddAccount("Main");
    // Keys adds to the text in the field, while Type replaces it. A refused change leaves the old
    // text whole, so typing "-3" still shows "12.5" and not "3". The cut to ten counts characters,
    // not value: leading zeros use up places, and "000001234567" loses its last two digits. The
    // amount left at the end makes closing ask, hence the final No.
    Run(ScriptBuilder()
            .Keys(MainDlg::kAmountField, "12.5")
            .Keys(MainDlg::kAmountField, ".")
            .Expect(MainDlg::kAmountField, {{"text", "12.5"}})
            .Keys(MainDlg::kAmountField, "a")
            .Expect(MainDlg::kAmountField, {{"text", "12.5"}})
            .Keys(MainDlg::kAmountField, "-")
            .Expect(MainDlg::kAmountField, {{"text", "12.5"}})
            .Type(MainDlg::kAmountField, "-3")
            .Expect(MainDlg::kAmountField, {{"text", "12.5"}})
            // Cut to ten characters and kept, though beyond what a float keeps to the cent: OK
            // refuses it with its own message.
            .Type(MainDlg::kAmountField, "12345678901234")
            .Expect(MainDlg::kAmountField, {{"text", "1234567890"}})
            .Type(MainDlg::kAmountField, "000001234567")
            .Expect(MainDlg::kAmountField, {{"text", "0000012345"}})
            .Close()
            .AnswerNo());
}

TEST_F(CMainDlgTest, AmountIsRedForExpenseAndTransferAndBlackForIncome) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    // Passing through black Income before Transfer proves that red is set again and not just left
    // over from Expense. Two accounts are needed, since with one the kind would not stay on
    // Transfer.
    Run(ScriptBuilder()
            .Expect(MainDlg::kAmountField, {{"color", "#ff0000"}})
            .Select(MainDlg::kKindList, "Income")
            .Expect(MainDlg::kAmountField, {{"color", "#000000"}})
            .Select(MainDlg::kKindList, "Transfer")
            .Expect(MainDlg::kAmountField, {{"color", "#ff0000"}})
            .Close());
}

TEST_F(CMainDlgTest, TransferShowsTheDestinationListWithoutTheSource) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    ledger.AddAccount("C");
    // The memo is typed first so that its clearing can be seen. The destination list is rebuilt
    // when the source changes: with A as source it offers B and C, with B it offers A and C. It
    // has no "-Modify-" entry. The hidden mode list loses its selection and gets entry 0 back when
    // the kind returns to Expense.
    Run(ScriptBuilder()
            .Type(MainDlg::kMemoField, "memo")
            .Select(MainDlg::kKindList, "Transfer")
            .Expect(MainDlg::kDestinationList,
                    {{"visible", true}, {"items", {"B", "C"}}, {"index", 0}})
            .Expect(MainDlg::kTransferArrow, {{"visible", true}})
            .Expect(MainDlg::kModeList, {{"visible", false}, {"index", -1}})
            .Expect(MainDlg::kMemoField, {{"text", ""}})
            .Select(MainDlg::kAccountList, "B")
            .Expect(MainDlg::kDestinationList, {{"items", {"A", "C"}}, {"index", 0}})
            .Select(MainDlg::kKindList, "Expense")
            .Expect(MainDlg::kDestinationList, {{"visible", false}})
            .Expect(MainDlg::kModeList, {{"visible", true}, {"index", 0}})
            .Close());
}

TEST_F(CMainDlgTest, TransferWithOneAccountAsksAndNeverStaysTransfer) {
    ledger.AddAccount("Main");
    // Both answers must end in the same state: kind back on entry 0, the one account selected and
    // no destination list. The account list is checked as well because the Yes path goes through
    // its "-Modify-" entry, which must not stay selected.
    for (bool yes : {false, true}) {
        ScriptBuilder script;
        script.Select(MainDlg::kKindList, LoadString(kTransferText));
        // Yes leads to the account list through "-Modify-"; leaving it keeps the one account.
        if (yes)
            script.AnswerYes().On(ListEditDlg::kDialog).Cancel().On(MainDlg::kDialog);
        else
            script.AnswerNo();
        Run(script.Expect(MainDlg::kKindList, {{"index", 0}})
                .Expect(MainDlg::kAccountList, {{"index", 0}})
                .Expect(MainDlg::kDestinationList, {{"visible", false}})
                .Close());
    }
    // The question appears twice because the log covers both runs, one question for each answer.
    EXPECT_THAT(Texts("question"), ElementsAre(LoadString(MainDlg::kTransferQuestion),
                                               LoadString(MainDlg::kTransferQuestion)));
}

TEST_F(CMainDlgTest, OkActionIsIgnoredWhileTheKeyboardShows) {
    ledger.AddAccount("Main");
    // The first tap on the keypad brings up the keyboard and the second puts it away, so Enter
    // falls in between, while it shows.
    EXPECT_EQ(Run(ScriptBuilder()
                      .Tap(MainDlg::kAmountKeypad)
                      .Enter()
                      .On(MainDlg::kDialog)
                      .Expect(MainDlg::kAmountField, {{"visible", true}})
                      .Tap(MainDlg::kAmountKeypad)
                      .Close()),
              kResultOk);
    // The one close event belongs to the script's own Close, so Enter did not end the screen.
    EXPECT_EQ(ui.Events("close").size(), 1u);
}

TEST_F(CMainDlgTest, DateBeforeTheHistoryOrTheAccountIsRefusedWhenTheCalendarCloses) {
    // History of 3 months in March 2004: from 1 December 2003; the account from 10 January.
    ledger.AddAccount("Main");
    // The later of the two limits decides, here the account's. 9 January is inside the history but
    // a day too early for the account, so the picker goes back to 1 February, the last date
    // accepted. 10 January itself is allowed. A picked date has midnight as its time, unlike the
    // date the form opens with.
    Run(ScriptBuilder()
            .PickDate(MainDlg::kDatePicker, "2004-02-01")
            .PickDate(MainDlg::kDatePicker, "2004-01-09")
            .AnswerOk()
            .Expect(MainDlg::kDatePicker, {{"date", "2004-02-01T00:00:00"}})
            .PickDate(MainDlg::kDatePicker, "2004-01-10")
            .Expect(MainDlg::kDatePicker, {{"date", "2004-01-10T00:00:00"}})
            .Close());
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(kFormerDateText)));
}

TEST_F(CMainDlgTest, LaterScreensStayDisabledAndListScreensOpen) {
    ledger.AddAccount("Main");
    // Opening and closing is enough: the states are read from the main object after the run.
    Run(ScriptBuilder().Close());
    for (int button : {MainDlg::kEditButton, MainDlg::kTotalsButton, MainDlg::kHistoryButton})
        EXPECT_FALSE(main->IsEnabled(button)) << button;
    EXPECT_TRUE(main->IsEnabled(MainDlg::kOkButton));
    EXPECT_TRUE(main->IsEnabled(MainDlg::kRepeatButton));
    for (int command : {kCmdImport, kCmdExport, kCmdBrightfoldManager, kCmdPersonalizeAccounts,
                        kCmdDelayedPayment, kCmdCurrencyConversion, kCmdBankingFees,
                        kCmdHistoryLength, kCmdIrSynchronisation, kCmdSecurity}) {
        // Presence is checked too, so that a command left out of the menu cannot pass for a
        // disabled one.
        EXPECT_TRUE(main->HasMenuCommand(command)) << command;
        EXPECT_FALSE(main->IsMenuCommandEnabled(command)) << command;
    }
    for (int command : {kCmdAccounts, kCmdTypes, kCmdBudgets, kCmdModes, kCmdAbout})
        EXPECT_TRUE(main->IsMenuCommandEnabled(command)) << command;
}

TEST_F(CMainDlgTest, EnterStoresEscapeStaysAndClosingAsksForATypedAmount) {
    ledger.AddAccount("Main");
    struct Case {
        const char* name;
        ScriptBuilder ending; // after an amount of 7 and the type are typed
        unsigned operations;  // stored at the end
        unsigned questions;   // asked
    } cases[] = {
        {"Enter stores, then closing asks nothing",
         ScriptBuilder().Enter().Expect(MainDlg::kAmountField, {{"text", ""}}).Close(), 1, 0},
        {"Escape keeps the screen and the form; closing, No: nothing stored",
         ScriptBuilder().Cancel().Expect(MainDlg::kAmountField, {{"text", "7"}}).Close().AnswerNo(),
         0, 1},
        {"closing, Yes: stored", ScriptBuilder().Close().AnswerYes(), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Operations stored by an earlier case would spoil the count, so each case starts with
        // none. Deleting the first record until the table is empty stops at the first failure
        // instead of looping on it, and that result ends the test through the assertion.
        ASSERT_TRUE(app.tables().Apply([&] {
            WriteResult result = WriteResult::Done();
            while (result && app.tables().operations.Count() > 0)
                result = app.tables().operations.Delete(1);
            return result;
        }));
        // The log keeps the questions of earlier cases, so only the increase is compared.
        const std::size_t questions = Texts("question").size();
        // The common typing and the ending of the case are joined as text into one script.
        Run(ScriptBuilder()
                .Type(MainDlg::kAmountField, "7")
                .Select(MainDlg::kTypeList, "Car")
                .str() +
            c.ending.str());
        // An answer still waiting in the script would mean that its question was never asked.
        EXPECT_TRUE(ui.player().Finished());
        EXPECT_EQ(app.counts().operations, c.operations);
        EXPECT_EQ(Texts("question").size(), questions + c.questions);
    }
}

TEST_F(CMainDlgTest, AboutShowsTheVersion) {
    ledger.AddAccount("Main");
    Run(ScriptBuilder().Menu(kCmdAbout).AnswerOk().Close());
    EXPECT_THAT(Texts("message"), ElementsAre("Tallybook 1.0.18"));
}

TEST_F(CMainDlgTest, HelpOpensTheManualAtTheSectionOfTheScreenInFront) {
    ledger.AddAccount("Main");
    // The same main screen leads to two sections: Help opens its own, the menu command the
    // contents. With the account list in front, Help opens the section on lists.
    Run(ScriptBuilder()
            .Help()
            .Menu(kCmdHelpManual)
            .Menu(kCmdAccounts)
            .On(ListEditDlg::kDialog)
            .Help()
            .Cancel()
            .On(MainDlg::kDialog)
            .Close());
    std::vector<std::string> urls;
    // Only the part from "#" on is compared, so the place of the manual does not matter. An
    // argument without "#" makes substr throw, which fails the test.
    for (const auto& started : fake.process().started)
        urls.push_back(started.argument.substr(started.argument.find('#')));
    EXPECT_THAT(urls, ElementsAre("#Main_Screen", "#Main_Contents", "#Lists"));
}

TEST_F(CMainDlgTest, LockFollowsTheSettingsAndModifyFallsBackWhenThePasswordIsWrong) {
    ledger.AddAccount("Main");
    fake.password().password = "secret";
    app.settings().securityFlags = kSecurityLockOn;
    // The screen itself opens without a password; the lock acts when "-Modify-" is chosen. A wrong
    // password and a cancelled prompt both put the list back on entry 0. For the type list that is
    // its first entry, not the "-Choose-" prompt it opened with. The right password leads on to
    // the list screen.
    Run(ScriptBuilder()
            .Select(MainDlg::kModeList, "-Modify-")
            .On(PasswordDlg::kDialog)
            .Type(PasswordDlg::kPasswordField, "wrong")
            .Enter()
            .AnswerOk()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kModeList, {{"index", 0}})
            .Select(MainDlg::kTypeList, "-Modify-")
            .On(PasswordDlg::kDialog)
            .Cancel()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kTypeList, {{"index", 0}})
            .Select(MainDlg::kAccountList, "-Modify-")
            .On(PasswordDlg::kDialog)
            .Type(PasswordDlg::kPasswordField, "secret")
            .Enter()
            .Timer(PasswordDlg::kWaitTimer) // after the wrong password
            .On(ListEditDlg::kDialog)
            .Cancel()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kAccountList, {{"index", 0}})
            .Close());
    // One message only: cancelling the prompt is silent.
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(PasswordDlg::kIncorrectPassword)));
    // The right password lifts the lock for the application, and it stays lifted after the list
    // screen has closed.
    EXPECT_FALSE(app.locked());
}

TEST_F(CMainDlgTest, RepeatButtonOpensTheRepeatListBehindTheLock) {
    ledger.AddAccount("Main");
    fake.password().password = "secret";
    app.settings().securityFlags = kSecurityLockOn;
    // Cancelling the prompt leaves the lock in place, so the second click asks again, and only the
    // right password reaches the repeat list. That list offers "All" after the accounts and starts
    // on the account of the form.
    Run(ScriptBuilder()
            .Click(MainDlg::kRepeatButton)
            .On(PasswordDlg::kDialog)
            .Cancel()
            .On(MainDlg::kDialog)
            .Click(MainDlg::kRepeatButton)
            .On(PasswordDlg::kDialog)
            .Type(PasswordDlg::kPasswordField, "secret")
            .Enter()
            .On(RepeatListDlg::kDialog)
            .Expect(RepeatListDlg::kAccountList, {{"items", {"Main", "All"}}, {"index", 0}})
            .Enter()
            .On(MainDlg::kDialog)
            .Close());
    // Two password screens and a single repeat list: the cancelled attempt opened nothing.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, PasswordDlg::kDialog, PasswordDlg::kDialog,
                                      RepeatListDlg::kDialog));
    // Coming back from the repeat list leaves the form ready for an amount.
    EXPECT_EQ(main->focus(), MainDlg::kAmountField);
}

TEST_F(CMainDlgTest, PanelsAreNotButtons) {
    ledger.AddAccount("Main");
    Run(ScriptBuilder()
            .Click(MainDlg::kLowerPanel)
            .Click(MainDlg::kUpperPanel)
            .Expect(MainDlg::kAmountField, {{"visible", true}})
            .Close());
    // The first close event is the one to look at: had a click on a panel ended the screen, that
    // event would be here instead.
    EXPECT_EQ(ui.Events("close").front()["result"], kResultOk);
    // The labels are painted by the panels, so they are looked for in what a panel draws, with
    // text and coordinates matched together.
    auto upper = ScriptedBackend::Drawing(*main, MainDlg::kUpperPanel);
    EXPECT_THAT(upper, ::testing::Contains(::testing::HasSubstr("'Amount' in 0,80,49,95")));
    EXPECT_THAT(upper, ::testing::Contains(::testing::HasSubstr("'Mode' in 0,108,104,123")));
    EXPECT_THAT(ScriptedBackend::Drawing(*main, MainDlg::kLowerPanel),
                ::testing::Contains(::testing::HasSubstr("'Reconciled' in 0,7,148,22")));
}

} // namespace
} // namespace tb::testing
