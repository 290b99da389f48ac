// The tour of the settings screens (scripts/tour-options.jsonl) played on the whole program, and
// what it leaves in the ledger.
#include <gtest/gtest.h>

#include "entry/AccountRules.h"
#include "entry/TallybookProgram.h"
#include "ledger/Balances.h"
#include "ledger/LedgerCheck.h"
#include "ledger/LedgerNames.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "options/OptionsScreens.h"
#include "platform/ScriptedBackend.h"
#include "support/FakePlatform.h"
#include "support/RepositoryFile.h"

namespace tb::testing {
namespace {

// Plays a recorded script of the settings screens through the real program entry point, then reads
// the ledger back from disk to see what stuck. A first CTallyApp creates the ledger file and one
// account, and its scope ends before RunTallybook starts on the same fake platform. The messages
// shown during the run are compared as a whole, then a second CTallyApp opens the file and its
// tables, settings and balances are checked. The fake platform carries the registry, files and
// password from one stage to the next, so the order of the stages matters.
TEST(OptionsTour, EverySettingReachesTheLedgerAndTakesEffect) {
    FakePlatform fake;
    fake.password().password = "tour-secret";
    const std::string path = fake.platform().folders.documents + "/TallyBase.tbk";
    // RunTallybook is given no path, so the location of the ledger has to be in the registry
    // before it starts.
    ASSERT_TRUE(fake.registry().WriteString(kAppRegistryKey, kDataFileValue, path));
    {
        fake.files().CreateFolder(fake.platform().folders.documents);
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.CreateLedger(path));
        AccountRecord current{};
        StoreText(current.name, "Current");
        current.creationDate = Date(2003, 9, 10);
        current.currencyIndex = current.entryCurrencyIndex = 1; // dollars, as a first run makes it
        ApplyInitialBalance(current, 100, app.Now());
        // A record refers to a mode by its key, not by its position: FindByName gives the position
        // and KeyAt turns it into the key.
        current.defaultModeKey = app.tables().KeyAt(kModeTable, app.FindByName(kModeTable, "Cash"));
        ASSERT_TRUE(app.AddAccount(current));
        // Starts from a value other than the 3 expected at the end, so that check passes only if
        // the tour changed it.
        app.settings().historyMonths = 6;
        ASSERT_TRUE(app.SaveSettings());
    }
    const std::string tour = RepositoryFile("scripts/tour-options.jsonl");
    ASSERT_FALSE(tour.empty());
    ScriptedBackend ui(fake.inputPanel());
    ui.Script(tour);
    ScreenCommands screens;
    AddOptionsScreens(screens);
    EXPECT_EQ(RunTallybook(ui, fake.platform(), screens), 0);
    // The exit code alone would not show that the script was played to its end.
    EXPECT_TRUE(ui.player().Finished());
    std::vector<std::string> messages;
    for (const LogEvent& event : ui.Events("message"))
        messages.push_back(event["text"]);
    const std::string alert = "You have exceeded the limit for this account.";
    // Comparing whole vectors checks order and number too: an alert too many or too few fails, as
    // does a message out of turn.
    EXPECT_EQ(messages,
              (std::vector<std::string>{alert, alert, alert,
                                        "You cannot impose a former date to the history or "
                                        "creation of the account. However, to make your operation "
                                        "acceptable, you can create a new account on a former "
                                        "date, and/or increase history, in the options' menu.",
                                        "TALLYBOOK behaviour is now different.\nYou still can "
                                        "enter operations (this way you don't lose time entering "
                                        "an operation).\nOn the other hand you will have to enter "
                                        "the device password to access your private data "
                                        "(Totals, Edit, ... buttons).",
                                        "Incorrect Password!"}));

    // A new app reads the file again, so the checks below see what was saved and not what the
    // program held in memory.
    CTallyApp app(fake.platform());
    ASSERT_TRUE(app.OpenLedger(path));
    EXPECT_TRUE(CheckLedger(app.ledger()).empty());
    const LedgerTables& tables = app.tables();
    // Positions in the tables start at 1: with a count of 5 the last operation is At(5).
    const std::uint32_t account = tables.KeyAt(kAccountTable, 1);
    const AccountRecord current = *tables.accounts.At(1);
    EXPECT_EQ(current.optionFlags, kAccountBalanceAlert);
    EXPECT_EQ(current.alertLimit, 500);
    const ModeRecord card = *tables.modes.At(app.FindByName(kModeTable, "Credit Card"));
    EXPECT_EQ(card.debitDay, kDebitLastDay);
    ASSERT_EQ(tables.bankFees.Count(), 1u);
    // 0.5 and 1.25 have exact binary forms, so comparing floats for equality is sound here.
    EXPECT_EQ(tables.bankFees.At(1)->fixedFee, 0.5f);
    EXPECT_EQ(tables.currencies.At(2)->perEuro, 1.25f);
    EXPECT_EQ(app.settings().historyMonths, 3);
    EXPECT_EQ(app.settings().securityFlags, kSecurityLockOn);
    // 450, 200, the card's 80 (on the 31st), the cheque's 30 and its fee.
    ASSERT_EQ(tables.operations.Count(), 5u);
    EXPECT_EQ(tables.operations.At(5)->amount, 0.5f);
    const LedgerTerms terms = app.Terms();
    auto balanceAt = [&](int day) {
        return Balance(tables, terms, app.Now(), account, EndOfDay(Date(2004, 3, day)));
    };
    // 100 - 450 - 200 - 30 - 0.5 is -580.5; the card's 80 is left out because its mode is debited
    // on the last day of the month.
    EXPECT_EQ(balanceAt(30), 100 - 450 - 200 - 30 - 0.5f);
    // March ends on the 31st, so the card's 80 now counts and the balance falls to -660.5.
    EXPECT_EQ(balanceAt(31), 100 - 450 - 200 - 30 - 0.5f - 80);
}

} // namespace
} // namespace tb::testing
