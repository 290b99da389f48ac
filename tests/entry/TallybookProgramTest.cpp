// The whole program on the scripted backend: first run, second run, help file installed.
#include "entry/TallybookProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/FirstInstallDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Runs the complete program against a fake platform and then opens the ledger it left to check the
// result. The fake platform holds registry and files, so consecutive runs in one test continue
// from each other's state, while each run gets a fresh scripted backend. This first test starts
// with nothing installed and goes through installation, the first account and the main screen. The
// two tours instead prepare a ledger with LedgerWithOneAccount and play step files read by
// RepositoryFile. A test must check that its script finished, since a zero exit code alone does
// not show that each step was played.
TEST(TallybookProgram, FirstRunCreatesLedgerAndAccountThenASecondRunOpensTheMainScreen) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    {
        // The backend lives in its own block, so the first run is over before the ledger is opened
        // for checking.
        ScriptedBackend ui(fake.inputPanel());
        ui.Script(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Enter()
                      .ChooseFile(ledger)
                      .AnswerOk()
                      .On(AccountDlg::kDialog)
                      .Expect(kControlCancel, {{"visible", false}})
                      .Type(AccountDlg::kNameField, "Current")
                      .Type(AccountDlg::kBalanceField, "250")
                      .Enter()
                      .On(MainDlg::kDialog)
                      .Expect(MainDlg::kAccountList, {{"text", "Current"}})
                      .Close());
        EXPECT_EQ(RunTallybook(ui, fake.platform()), 0);
        EXPECT_TRUE(ui.player().Finished());
        ASSERT_EQ(ui.Events("message").size(), 1u);
        EXPECT_EQ(ui.Events("message")[0]["text"],
                  "Before using TALLYBOOK, you have to create an account.");
    }
    // The saved location starts at "My Documents". The tours store the path built from the
    // platform's folder instead, and the program has to find its ledger from that as well.
    EXPECT_EQ(fake.registry().ReadString(kAppRegistryKey, kDataFileValue),
              "My Documents/Tallybook/TallyBase.tbk");
    // The working copy must be gone once the program has ended; the ledger at the chosen path is
    // what the next run opens.
    EXPECT_FALSE(fake.files().Exists(WorkingCopyPath(fake.platform().folders.program, ledger)));
    EXPECT_TRUE(fake.files().Exists(fake.platform().folders.program + "/Tallybook.htm"));
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(ledger));
        // The account is the one typed in the script. The modes, types and currencies were entered
        // by nobody: a new ledger comes with them.
        EXPECT_EQ(app.counts().accounts, 1u);
        EXPECT_EQ(app.counts().modes, 4u);
        EXPECT_EQ(app.counts().expenseTypes, 16u);
        EXPECT_EQ(app.counts().incomeTypes, 6u);
        EXPECT_EQ(app.counts().currencies, 24u);
        EXPECT_TRUE(CheckLedger(app.ledger()).empty());
    }
    ScriptedBackend second(fake.inputPanel());
    // This script begins directly on the main screen. The single open event below proves that
    // neither the installation nor the account screen came up again.
    second.Script(ScriptBuilder().On(MainDlg::kDialog).Close());
    EXPECT_EQ(RunTallybook(second, fake.platform()), 0);
    auto opened = second.Events("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["dialog"], MainDlg::kDialog);
}

// Finds the repository by cutting this source file's path at the last "/tests/":
// "/work/tests/entry/X.cpp" gives "/work", to which the relative path is added. The result is an
// empty string when the file cannot be read, or when the path has no such part, so callers check
// for empty text before playing it.
std::string RepositoryFile(const std::string& relative) {
    std::string source = __FILE__;
    std::ifstream file(source.substr(0, source.rfind("/tests/")) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The ledger the program finds at start: a new one holding one account; false when it cannot be
// made.
bool LedgerWithOneAccount(FakePlatform& fake, const std::string& ledger,
                          const AccountRecord& account) {
    // The folder has to exist before CreateLedger puts a file in it.
    fake.files().CreateFolder(fake.platform().folders.documents);
    CTallyApp app(fake.platform());
    // The steps stop at the first failure, and the account is added last because it needs the
    // ledger. The app object ends with this function, before the caller starts the program.
    return fake.registry().WriteString(kAppRegistryKey, kDataFileValue, ledger) &&
           app.CreateLedger(ledger) && app.AddAccount(account).ok();
}

// The tour a new user takes: two more accounts, a renamed mode, a type with a monthly budget and
// a stronger April, an operation on an account that is then deleted with it.
TEST(TallybookProgram, AccountsModesAndTypesTourFromTheMainScreen) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    AccountRecord current{};
    StoreText(current.name, "Current");
    ASSERT_TRUE(LedgerWithOneAccount(fake, ledger, current));
    const std::string tour = RepositoryFile("scripts/tour-accounts.jsonl");
    ASSERT_FALSE(tour.empty());
    ScriptedBackend ui(fake.inputPanel());
    ui.Script(tour);
    EXPECT_EQ(RunTallybook(ui, fake.platform()), 0);
    EXPECT_TRUE(ui.player().Finished());

    // A new app object reads the ledger from disk, so the checks see what was stored and not what
    // the program still had in memory.
    CTallyApp app(fake.platform());
    ASSERT_TRUE(app.OpenLedger(ledger));
    EXPECT_TRUE(CheckLedger(app.ledger()).empty());
    // One account at the start, two added and one deleted. FindByName gives 0 for a name that is
    // not there, so "Savings" is the one that went.
    EXPECT_EQ(app.counts().accounts, 2u);
    EXPECT_EQ(app.FindByName(kAccountTable, "Savings"), 0u);
    EXPECT_NE(app.FindByName(kAccountTable, "Cash box"), 0u);
    EXPECT_EQ(app.counts().operations, 0u) << "the deleted account takes its operation with it";
    EXPECT_EQ(app.FindByName(kModeTable, "Cash"), 0u);
    EXPECT_NE(app.FindByName(kModeTable, "Pocket money"), 0u);
    const unsigned pets = app.FindByName(kExpenseTypeTable, "Pets");
    ASSERT_NE(pets, 0u);
    TypeRecord type{};
    ASSERT_TRUE(app.tables().expenseTypes.Read(pets, type));
    EXPECT_EQ(type.budget, 300.0f);
    EXPECT_EQ(type.budgetPeriodDays, kBudgetMonth);
    // The factors count months from 0, so index 3 is April. March, at index 2, keeps the neutral
    // 1.
    EXPECT_EQ(type.monthFactor[3], 1.5f); // April: 450 / 300
    EXPECT_EQ(type.monthFactor[2], 1.0f);
}

// The repeat list tour, three runs on one ledger: a reconciled monthly transfer entered and found
// in the list, changed to 80 from it, then deleted; the ledger passes its checks after each run.
TEST(TallybookProgram, RepeatListTourChangesAndThenDeletesATransferSeries) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    // As the account screen makes it: in dollars, like the "Savings" the tour adds.
    AccountRecord current{};
    StoreText(current.name, "Current");
    current.currencyIndex = 1;
    current.entryCurrencyIndex = 1;
    current.creationDate = Date(2004, 1, 10);
    ASSERT_TRUE(LedgerWithOneAccount(fake, ledger, current));
    // Plays one step of the tour as a whole run; the operations it leaves, in table order.
    auto run = [&](const char* script) {
        const std::string steps = RepositoryFile(script);
        EXPECT_FALSE(steps.empty()) << script;
        ScriptedBackend ui(fake.inputPanel());
        ui.Script(steps);
        EXPECT_EQ(RunTallybook(ui, fake.platform()), 0) << script;
        EXPECT_TRUE(ui.player().Finished()) << script;
        CTallyApp app(fake.platform());
        EXPECT_TRUE(app.OpenLedger(ledger));
        EXPECT_TRUE(CheckLedger(app.ledger()).empty()) << script;
        std::vector<std::pair<std::string, OperationRecord>> operations;
        app.tables().operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& op) {
            AccountRecord account{};
            EXPECT_TRUE(app.GetAccount(op.accountKey, account));
            operations.emplace_back(LoadText(account.name), op);
        });
        return operations;
    };
    // The flags both halves of the transfer share. The receiving half has the income flag on top,
    // which is the one difference expected between them.
    const std::uint8_t halves = kOpTransfer | kOpRepetitive | kOpReconciled | kOpEffective;

    auto entered = run("scripts/tour-repeat-1-transfer.jsonl");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].first, "Current");
    EXPECT_EQ(entered[1].first, "Savings");
    EXPECT_EQ(entered[0].second.flags, halves);
    EXPECT_EQ(entered[1].second.flags, halves | kOpIncome);
    EXPECT_EQ(entered[0].second.repeatsLeft, 3);

    auto changed = run("scripts/tour-repeat-2-modify.jsonl");
    ASSERT_EQ(changed.size(), 2u);
    // A change made from the list has to reach both halves. Type, twin key and flags are compared
    // with the first run, so halves that were linked differently afterwards would be noticed, not
    // just a wrong amount.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(changed[i].first);
        EXPECT_EQ(changed[i].first, entered[i].first);
        EXPECT_EQ(changed[i].second.amount, 80);
        EXPECT_EQ(changed[i].second.flags, entered[i].second.flags);
        EXPECT_EQ(changed[i].second.typeKey, entered[i].second.typeKey);
        EXPECT_EQ(changed[i].second.twinKey, entered[i].second.twinKey);
        EXPECT_EQ(changed[i].second.repeatsLeft, 3);
    }

    // An empty result means that deleting the series removed both halves, not just the one
    // selected.
    EXPECT_TRUE(run("scripts/tour-repeat-3-delete.jsonl").empty());
}

} // namespace
} // namespace tb::testing
