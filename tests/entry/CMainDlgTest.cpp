// The main screen through the scripted backend: first run, form fills and reshaping, cheque
// numbers, repetitions, the amount filter, the date check, commands and the lock.
#include "entry/CMainDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "resources/Menu142.h"
#include "strings/StringTable.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

class CMainDlgTest : public MainScreenFixture {};

TEST_F(CMainDlgTest, FirstRunOpensTheAccountScreenBeforeTheForm) {
    Run(R"(
{"answer": "ok"}
{"dialog": 133, "do": "expect", "id": 1210, "visible": false}
{"dialog": 133, "do": "type", "id": 1028, "text": "100"}
{"dialog": 133, "do": "enter"}
{"dialog": 102, "do": "expect", "id": 1001, "items": ["1Current Account", "-Modify-"], "index": 0}
{"do": "cancel"}
)");
    EXPECT_THAT(Opened(), ElementsAre(102, 133));
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(32867)));
    // The wait popup comes after the account screen: the form is filled once an account exists.
    const auto& log = ui.log();
    auto accountClosed = std::find_if(log.begin(), log.end(), [](const LogEvent& e) {
        return e["event"] == "close" && e["dialog"] == 133;
    });
    auto waitShown = std::find_if(log.begin(), log.end(),
                                  [](const LogEvent& e) { return e["event"] == "wait"; });
    EXPECT_LT(accountClosed - log.begin(), waitShown - log.begin());
    EXPECT_EQ(app.counts().accounts, 1u);
}

TEST_F(CMainDlgTest, OpensWithEveryListFilledAndTheAccountsDefaults) {
    ledger.AddAccount("Main");
    Run(R"(
{"do": "expect", "id": 1000, "items": ["Expense", "Income", "Transfer"], "index": 0}
{"do": "expect", "id": 1001, "items": ["Main", "-Modify-"], "index": 0}
{"do": "expect", "id": 1002, "visible": false}
{"do": "expect", "id": 1461, "visible": false}
{"do": "expect", "id": 1006, "index": 0, "text": "Cash"}
{"do": "expect", "id": 1007, "index": -1, "text": "-Choose-"}
{"do": "expect", "id": 1009, "index": 0, "text": "NO"}
{"do": "expect", "id": 1097, "visible": false}
{"do": "expect", "id": 1005, "index": 0}
{"do": "expect", "id": 1004, "color": "#ff0000"}
{"do": "expect", "id": 1003, "date": "2004-03-05T10:00:00"}
{"do": "cancel"}
)");
    EXPECT_EQ(main->ItemCount(1009), 14);
    EXPECT_EQ(main->ItemText(1009, 11), "11 month(s)");
    EXPECT_EQ(main->ItemText(1009, 13), "Other...");
    EXPECT_EQ(main->ItemText(1007, main->ItemCount(1007) - 1), "-Modify-");
}

struct ChequeCase {
    std::int32_t counter;
    std::string memo;
    const char* kind;
    std::string expected;
};

TEST_F(CMainDlgTest, ChequeModePutsTheNextNumberInFrontOfAnExpenseMemo) {
    ledger.AddAccount("Main");
    const std::string long59(59, 'x');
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
        std::string memo = nlohmann::json(c.memo).dump();
        std::string expected = nlohmann::json(c.expected).dump();
        Run(std::string(R"({"do": "select", "id": 1000, "text": ")") + c.kind + R"("}
{"do": "type", "id": 1010, "text": )" +
            memo + R"(}
{"do": "select", "id": 1006, "text": "Cheque"}
{"do": "expect", "id": 1010, "text": )" +
            expected + R"(}
{"do": "cancel"}
)");
    }
}

TEST_F(CMainDlgTest, OtherThenCancelGoesBackToTheListEntryOfTheCount) {
    ledger.AddAccount("Main");
    Run(R"js(
{"do": "select", "id": 1009, "text": "Indefinitely"}
{"do": "select", "id": 1009, "text": "Other..."}
{"dialog": 135, "do": "cancel"}
{"dialog": 102, "do": "expect", "id": 1009, "index": 0}
{"do": "select", "id": 1009, "text": "4 month(s)"}
{"do": "select", "id": 1009, "text": "Other..."}
{"dialog": 135, "do": "cancel"}
{"dialog": 102, "do": "expect", "id": 1009, "index": 4}
{"do": "cancel"}
)js");
    EXPECT_EQ(main->repeatSettings(), 0u);
    EXPECT_EQ(main->repeatCount(), 4);
}

struct CustomRepeat {
    const char* period;
    const char* count;
    bool onButton;
    int entry;
};

TEST_F(CMainDlgTest, CustomRepetitionShowsInTheListOnlyWhenItFits) {
    ledger.AddAccount("Main");
    const CustomRepeat cases[] = {
        {"week", "3", true, -1},
        {"month", "5", false, 5},
        {"month", "12", true, -1},
    };
    for (const CustomRepeat& c : cases) {
        Run(std::string(R"(
{"do": "select", "id": 1009, "text": "Other..."}
{"dialog": 135, "do": "select", "id": 1000, "text": ")") +
            c.period + R"("}
{"dialog": 135, "do": "type", "id": 1040, "text": ")" +
            c.count + R"("}
{"dialog": 135, "do": "enter"}
{"dialog": 102, "do": "cancel"}
)");
        SCOPED_TRACE(std::string(c.period) + " " + c.count);
        EXPECT_EQ(main->IsVisible(1097), c.onButton);
        EXPECT_EQ(main->IsVisible(1009), !c.onButton);
        if (c.onButton)
            EXPECT_EQ(main->Text(1097),
                      app.RepeatText(main->repeatCount(), main->repeatSettings()));
        else
            EXPECT_EQ(main->Selection(1009), c.entry);
    }
}

TEST_F(CMainDlgTest, CustomRepeatButtonReopensTheRepetitionWithTheCurrentChoice) {
    ledger.AddAccount("Main");
    Run(R"(
{"do": "select", "id": 1009, "text": "Other..."}
{"dialog": 135, "do": "select", "id": 1000, "text": "week"}
{"dialog": 135, "do": "type", "id": 1040, "text": "3"}
{"dialog": 135, "do": "enter"}
{"dialog": 102, "do": "click", "id": 1097}
{"dialog": 135, "do": "expect", "id": 1040, "text": "3"}
{"dialog": 135, "do": "type", "id": 1040, "text": "2"}
{"dialog": 135, "do": "select", "id": 1000, "text": "month"}
{"dialog": 135, "do": "enter"}
{"dialog": 102, "do": "expect", "id": 1009, "visible": true, "index": 2}
{"do": "cancel"}
)");
    EXPECT_EQ(main->repeatSettings() & kPeriodMask, kPeriodMonth);
    EXPECT_EQ(main->repeatCount(), 2);
}

TEST_F(CMainDlgTest, AmountFieldRefusesASecondSeparatorALetterOrAMinus) {
    ledger.AddAccount("Main");
    Run(R"(
{"do": "keys", "id": 1004, "text": "12.5"}
{"do": "keys", "id": 1004, "text": "."}
{"do": "expect", "id": 1004, "text": "12.5"}
{"do": "keys", "id": 1004, "text": "a"}
{"do": "expect", "id": 1004, "text": "12.5"}
{"do": "keys", "id": 1004, "text": "-"}
{"do": "expect", "id": 1004, "text": "12.5"}
{"do": "type", "id": 1004, "text": "-3"}
{"do": "expect", "id": 1004, "text": "12.5"}
{"do": "type", "id": 1004, "text": "12345678901234"}
{"do": "expect", "id": 1004, "text": "1234567890"}
{"do": "cancel"}
)");
}

TEST_F(CMainDlgTest, AmountIsRedForExpenseAndTransferAndBlackForIncome) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    Run(R"(
{"do": "expect", "id": 1004, "color": "#ff0000"}
{"do": "select", "id": 1000, "text": "Income"}
{"do": "expect", "id": 1004, "color": "#000000"}
{"do": "select", "id": 1000, "text": "Transfer"}
{"do": "expect", "id": 1004, "color": "#ff0000"}
{"do": "cancel"}
)");
}

TEST_F(CMainDlgTest, TransferShowsTheDestinationListWithoutTheSource) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    ledger.AddAccount("C");
    Run(R"(
{"do": "type", "id": 1010, "text": "memo"}
{"do": "select", "id": 1000, "text": "Transfer"}
{"do": "expect", "id": 1002, "visible": true, "items": ["B", "C"], "index": 0}
{"do": "expect", "id": 1461, "visible": true}
{"do": "expect", "id": 1006, "visible": false, "index": -1}
{"do": "expect", "id": 1010, "text": ""}
{"do": "select", "id": 1001, "text": "B"}
{"do": "expect", "id": 1002, "items": ["A", "C"], "index": 0}
{"do": "select", "id": 1000, "text": "Expense"}
{"do": "expect", "id": 1002, "visible": false}
{"do": "expect", "id": 1006, "visible": true, "index": 0}
{"do": "cancel"}
)");
}

TEST_F(CMainDlgTest, TransferWithOneAccountAsksAndNeverStaysTransfer) {
    ledger.AddAccount("Main");
    for (const char* answer : {"no", "yes"}) {
        // Yes leads to the account list through "-Modify-"; leaving it keeps the one account.
        const std::string list =
            std::string(answer) == "yes" ? R"({"dialog": 129, "do": "cancel"})" : "";
        Run(std::string(R"(
{"do": "select", "id": 1000, "text": "Transfer"}
{"answer": ")") +
            answer + R"("}
)" + list + R"(
{"do": "expect", "id": 1000, "index": 0}
{"do": "expect", "id": 1001, "index": 0}
{"do": "expect", "id": 1002, "visible": false}
{"do": "cancel"}
)");
    }
    EXPECT_THAT(Texts("question"), ElementsAre(LoadString(33026), LoadString(33026)));
}

TEST_F(CMainDlgTest, OkActionIsIgnoredWhileTheKeyboardShows) {
    ledger.AddAccount("Main");
    EXPECT_EQ(Run(R"(
{"do": "tap", "id": 1279}
{"do": "enter"}
{"dialog": 102, "do": "expect", "id": 1004, "visible": true}
{"do": "tap", "id": 1279}
{"do": "enter"}
)"),
              kResultOk);
    EXPECT_EQ(ui.Events("close").size(), 1u);
}

TEST_F(CMainDlgTest, DateBeforeTheHistoryOrTheAccountIsRefusedWhenTheCalendarCloses) {
    // History of 3 months in March 2004: from 1 December 2003; the account from 10 January.
    ledger.AddAccount("Main");
    Run(R"(
{"do": "date", "id": 1003, "value": "2004-02-01"}
{"do": "date", "id": 1003, "value": "2004-01-09"}
{"answer": "ok"}
{"do": "expect", "id": 1003, "date": "2004-02-01T00:00:00"}
{"do": "date", "id": 1003, "value": "2004-01-10"}
{"do": "expect", "id": 1003, "date": "2004-01-10T00:00:00"}
{"do": "cancel"}
)");
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(32793)));
}

TEST_F(CMainDlgTest, LaterScreensStayDisabledAndListScreensOpen) {
    ledger.AddAccount("Main");
    Run(R"({"do": "cancel"})");
    for (int button : {1008, 1012, 1013, 1014})
        EXPECT_FALSE(main->IsEnabled(button)) << button;
    EXPECT_TRUE(main->IsEnabled(1011));
    for (int command : {kCmdImport, kCmdExport, kCmdBrightfoldManager, kCmdPersonalizeAccounts,
                        kCmdDelayedPayment, kCmdCurrencyConversion, kCmdBankingFees,
                        kCmdHistoryLength, kCmdIrSynchronisation}) {
        EXPECT_TRUE(main->HasMenuCommand(command)) << command;
        EXPECT_FALSE(main->IsMenuCommandEnabled(command)) << command;
    }
    for (int command : {kCmdAccounts, kCmdTypes, kCmdBudgets, kCmdModes, kCmdSecurity, kCmdAbout})
        EXPECT_TRUE(main->IsMenuCommandEnabled(command)) << command;
}

TEST_F(CMainDlgTest, AboutAndSecurityWithoutDevicePassword) {
    ledger.AddAccount("Main");
    Run(R"(
{"do": "menu", "id": 32783}
{"answer": "ok"}
{"do": "menu", "id": 32784}
{"answer": "ok"}
{"do": "cancel"}
)");
    EXPECT_THAT(Texts("message"), ElementsAre("Tallybook 1.0.18", LoadString(32818)));
}

TEST_F(CMainDlgTest, LockFollowsTheSettingsAndModifyFallsBackWhenThePasswordIsWrong) {
    ledger.AddAccount("Main");
    fake.password().password = "secret";
    app.settings().securityFlags = kSecurityLockOn;
    Run(R"(
{"do": "select", "id": 1006, "text": "-Modify-"}
{"dialog": 297, "do": "type", "id": 1426, "text": "wrong"}
{"dialog": 297, "do": "enter"}
{"answer": "ok"}
{"dialog": 102, "do": "expect", "id": 1006, "index": 0}
{"do": "select", "id": 1007, "text": "-Modify-"}
{"dialog": 297, "do": "cancel"}
{"dialog": 102, "do": "expect", "id": 1007, "index": 0}
{"do": "select", "id": 1001, "text": "-Modify-"}
{"dialog": 297, "do": "type", "id": 1426, "text": "secret"}
{"dialog": 297, "do": "enter"}
{"dialog": 129, "do": "cancel"}
{"dialog": 102, "do": "expect", "id": 1001, "index": 0}
{"do": "cancel"}
)");
    EXPECT_THAT(Texts("message"), ElementsAre(LoadString(32819)));
    EXPECT_FALSE(app.locked());
}

TEST_F(CMainDlgTest, PanelsAreNotButtons) {
    ledger.AddAccount("Main");
    Run(R"(
{"do": "click", "id": 1210}
{"do": "click", "id": 1209}
{"do": "expect", "id": 1004, "visible": true}
{"do": "cancel"}
)");
    EXPECT_EQ(ui.Events("close").front()["result"], kResultCancel);
    auto upper = ScriptedBackend::Drawing(*main, 1209);
    EXPECT_THAT(upper, ::testing::Contains(::testing::HasSubstr("'Amount' in 0,80,49,95")));
    EXPECT_THAT(upper, ::testing::Contains(::testing::HasSubstr("'Mode' in 0,108,104,123")));
    EXPECT_THAT(ScriptedBackend::Drawing(*main, 1210),
                ::testing::Contains(::testing::HasSubstr("'Reconciled' in 0,7,148,22")));
}

} // namespace
} // namespace tb::testing
