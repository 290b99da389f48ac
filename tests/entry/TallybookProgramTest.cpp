// The whole program on the scripted backend: first run, second run, help file installed.
#include "entry/TallybookProgram.h"

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/FirstInstallDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "support/FakePlatform.h"
#include "support/RepositoryFile.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

TEST(TallybookProgram, FirstRunCreatesLedgerAndAccountThenASecondRunOpensTheMainScreen) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    {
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
                      .Enter());
        EXPECT_EQ(RunTallybook(ui, fake.platform()), 0);
        EXPECT_TRUE(ui.player().Finished());
        ASSERT_EQ(ui.Events("message").size(), 1u);
        EXPECT_EQ(ui.Events("message")[0]["text"],
                  "Before using TALLYBOOK, you have to create an account.");
    }
    EXPECT_EQ(fake.registry().ReadString(kAppRegistryKey, kDataFileValue), ledger);
    EXPECT_FALSE(fake.files().Exists(WorkingCopyPath(fake.platform().folders.program, ledger)));
    EXPECT_TRUE(fake.files().Exists(fake.platform().folders.program + "/Tallybook.htm"));
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(ledger));
        EXPECT_EQ(app.counts().accounts, 1u);
        EXPECT_EQ(app.counts().modes, 4u);
        EXPECT_EQ(app.counts().expenseTypes, 16u);
        EXPECT_EQ(app.counts().incomeTypes, 6u);
        EXPECT_EQ(app.counts().currencies, 24u);
        EXPECT_TRUE(CheckLedger(app.ledger()).empty());
    }
    ScriptedBackend second(fake.inputPanel());
    second.Script(ScriptBuilder().On(MainDlg::kDialog).Enter());
    EXPECT_EQ(RunTallybook(second, fake.platform()), 0);
    auto opened = second.Events("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["dialog"], MainDlg::kDialog);
}

// The tour a new user takes: two more accounts, a renamed mode, a type with a monthly budget and
// a stronger April, an operation on an account that is then deleted with it.
TEST(TallybookProgram, AccountsModesAndTypesTourFromTheMainScreen) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    ASSERT_TRUE(fake.registry().WriteString(kAppRegistryKey, kDataFileValue, ledger));
    {
        fake.files().CreateFolder(fake.platform().folders.documents);
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.CreateLedger(ledger));
        AccountRecord current{};
        StoreText(current.name, "Current");
        ASSERT_TRUE(app.AddAccount(current));
    }
    const std::string tour = RepositoryFile("scripts/tour-accounts.jsonl");
    ASSERT_FALSE(tour.empty());
    ScriptedBackend ui(fake.inputPanel());
    ui.Script(tour);
    EXPECT_EQ(RunTallybook(ui, fake.platform()), 0);
    EXPECT_TRUE(ui.player().Finished());

    CTallyApp app(fake.platform());
    ASSERT_TRUE(app.OpenLedger(ledger));
    EXPECT_TRUE(CheckLedger(app.ledger()).empty());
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
    EXPECT_EQ(type.monthFactor[3], 1.5f); // April: 450 / 300
    EXPECT_EQ(type.monthFactor[2], 1.0f);
}

} // namespace
} // namespace tb::testing
