// The start-up on the scripted backend: the first-install screen, the file choice and messages.
#include "entry/DialogStartUpScreens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "entry/CDuePromptDlg.h"
#include "ledger/CTallyApp.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/DuePromptDlgIds.h"
#include "resources/ids/FirstInstallDlgIds.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Plays whole program starts. The registry and files belong to the fake platform and outlast each
// CTallyApp, so a test can prepare a ledger and a registry entry first, then start the program on
// them and inspect what it left behind.
class ProgramStart : public ::testing::Test {
  protected:
    // Builds a new application for each start, as a real launch would. The main screen is replaced
    // by a callback that only notes that it ran and what it saw, while the due prompt is the real
    // dialog, so a script can act on it.
    int Run(const std::string& script) {
        ui.Script(script);
        CTallyApp app(fake.platform());
        DialogStartUpScreens screens(
            ui, app,
            [&](DialogBackend&, CTallyApp& running) {
                mainScreenRuns++;
                // Read while the ledger is open, because the application is gone once Run returns.
                operationsSeen = running.counts().operations;
            },
            [](DialogBackend& backend, CTallyApp& running) {
                return std::make_unique<CDuePromptDlg>(backend, running.platform());
            });
        return RunProgram(app, screens);
    }
    // A sound ledger at path; `fill` adds records to it.
    void MakeLedger(const std::string& path, const std::function<void(LedgerBuilder&)>& fill = {}) {
        // Uses an application of its own, separate from the one Run creates. A failed ASSERT_TRUE
        // leaves only this helper, not the calling test.
        CTallyApp app(fake.platform());
        LedgerBuilder builder(app);
        ASSERT_TRUE(builder.Create(path));
        if (fill)
            fill(builder);
        // Closed before returning, since the program start that follows works on the same files
        // through another application.
        app.CloseLedger();
    }
    // The path lies in the documents folder; tests that build a ledger there themselves create
    // that folder first.
    std::string Ledger() { return fake.platform().folders.documents + "/Mine.tbk"; }

    FakePlatform fake;
    ScriptedBackend ui{fake.inputPanel()};
    int mainScreenRuns = 0;
    // Starts at a number that none of these ledgers holds, so a 0 seen later proves that the main
    // screen really read an empty ledger.
    unsigned operationsSeen = 99;
};

TEST_F(ProgramStart, FirstInstallChoiceLeadsToASaveChoiceAndANewLedger) {
    // Escape comes after the fresh choice on purpose: the screen must stay open and also keep that
    // choice. Enter then confirms it and leads to the file chooser.
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Expect(FirstInstallDlg::kNewRadio, {{"checked", true}})
                      .Check(FirstInstallDlg::kFreshRadio, true)
                      .Cancel() // Escape: the screen has no cancel and stays
                      .Expect(FirstInstallDlg::kFreshRadio, {{"checked", true}})
                      .Enter()
                      .ChooseFile(Ledger())),
              0);
    EXPECT_TRUE(ui.player().Finished());
    EXPECT_EQ(mainScreenRuns, 1);
    EXPECT_EQ(operationsSeen, 0u);
    auto choosers = ui.Events("file");
    // Asserted because the checks below read the first entry.
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]["mode"], "save");
    EXPECT_EQ(choosers[0]["name"], "TallyBase");
    EXPECT_EQ(choosers[0]["filter"], "Tallybook file|*.tbk||");
    // The stored path starts below the root folder and is not absolute. This lets a copied root
    // find its own ledger.
    EXPECT_EQ(fake.registry().ReadString(kAppRegistryKey, kDataFileValue),
              "My Documents/Tallybook/Mine.tbk");
    EXPECT_TRUE(fake.files().Exists(Ledger()));
}

TEST_F(ProgramStart, PreviousDataChoiceAsksForAnOpenChoiceAndCancelEndsQuietly) {
    // Cancelling the file choice ends the program with 0, the same result as a normal run, and
    // without a message.
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Check(FirstInstallDlg::kPreviousRadio, true)
                      .Click(kControlOk)
                      .CancelFileChoice()),
              0);
    auto choosers = ui.Events("file");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]["mode"], "open");
    EXPECT_EQ(mainScreenRuns, 0);
    // No value at all, and not an empty one: a start that was given up must not record a ledger.
    EXPECT_FALSE(fake.registry().ReadString(kAppRegistryKey, kDataFileValue));
}

TEST_F(ProgramStart, PreviousDataNeverReplacesALedgerAlreadyInTheDocuments) {
    const std::string documents = fake.platform().folders.documents;
    const std::string program = fake.platform().folders.program;
    fake.files().CreateFolder(documents);
    fake.files().CreateFolder(program);
    // The two ledgers share a file name, so each gets an account of a different name to tell them
    // apart after the move.
    MakeLedger(documents + "/TallyBase.tbk", [](LedgerBuilder& b) { b.AddAccount("Current"); });
    MakeLedger(program + "/TallyBase.tbk", [](LedgerBuilder& b) { b.AddAccount("Previous"); });
    const std::string moved = documents + "/TallyBase (previous).tbk";
    // The documents folder already has a TallyBase.tbk, so the previous data is moved in under
    // another name. The message answered here tells the user that path, and the chooser then
    // proposes the same name.
    EXPECT_EQ(Run(ScriptBuilder()
                      .On(FirstInstallDlg::kDialog)
                      .Check(FirstInstallDlg::kPreviousRadio, true)
                      .Click(kControlOk)
                      .AnswerOk()
                      .ChooseFile(moved)),
              0);
    auto choosers = ui.Events("file");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]["name"], "TallyBase (previous)");
    ASSERT_EQ(ui.Events("message").size(), 1u);
    EXPECT_NE(std::string(ui.Events("message")[0]["text"]).find(moved), std::string::npos);
    // Opens both files again to look at their content, since a file that exists could still hold
    // the wrong ledger. Finding each account at 1 shows that neither ledger was overwritten by the
    // other.
    for (auto [path, account] :
         {std::pair{documents + "/TallyBase.tbk", "Current"}, std::pair{moved, "Previous"}}) {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(path)) << path;
        EXPECT_EQ(app.tables().accounts.FindByName(account), 1u) << path;
    }
    // The previous ledger was moved and not copied, so nothing stays in the program folder.
    EXPECT_FALSE(fake.files().Exists(program + "/TallyBase.tbk"));
}

TEST_F(ProgramStart, AWorkingCopyIsOfferedBackOnlyToItsOwnLedger) {
    // Two ledgers of the same name in two folders; the first one's run was interrupted.
    const std::string documents = fake.platform().folders.documents;
    const std::string program = fake.platform().folders.program;
    for (const std::string& folder : {documents, documents + "/one", documents + "/two", program})
        fake.files().CreateFolder(folder);
    const std::string one = documents + "/one/TallyBase.tbk";
    const std::string two = documents + "/two/TallyBase.tbk";
    // The premise of the test: working copies of two ledgers with the same file name must have
    // different paths. If they were equal, the rest would prove nothing.
    ASSERT_NE(WorkingCopyPath(program, one), WorkingCopyPath(program, two));
    MakeLedger(two);
    // Imitates the interrupted run by building a ledger where the working copy of the first one
    // would lie.
    MakeLedger(WorkingCopyPath(program, one), [](LedgerBuilder& b) { b.AddAccount("Unsaved"); });
    // The program is to open the second ledger, which has no working copy of its own.
    fake.registry().WriteString(kAppRegistryKey, kDataFileValue, two);
    // The script is empty, so the start has to reach the main screen without any input.
    EXPECT_EQ(Run(ScriptBuilder()), 0);
    EXPECT_TRUE(ui.Events("question").empty());
    EXPECT_EQ(mainScreenRuns, 1);
    // The copy must be left in place, as it holds the only trace of the first ledger's unsaved
    // account.
    EXPECT_TRUE(fake.files().Exists(WorkingCopyPath(program, one)));
}

TEST_F(ProgramStart, TheDuePromptClosedWithoutAChoiceKeepsTheOperationAndIsNotCovered) {
    fake.files().CreateFolder(fake.platform().folders.documents);
    // Two things together bring up the prompt: the account has the alert flag, and it has an
    // expense dated 1 March 2004 that is due when the program starts.
    MakeLedger(Ledger(), [](LedgerBuilder& b) {
        const std::uint32_t account = b.AddAccount(
            "Main", {.created = Date(2004, 1, 10), .optionFlags = kAccountOperationAlert});
        OperationRecord due = LedgerBuilder::Expense(account, 12, Date(2004, 3, 1));
        due.modeKey = b.KeyOf(kModeTable, "Cash");
        due.typeKey = b.KeyOf(kExpenseTypeTable, "Car");
        b.Add(due);
    });
    fake.registry().WriteString(kAppRegistryKey, kDataFileValue, Ledger());
    // With the ledger named in the registry there is no first-install screen, so the prompt is the
    // first dialog. Closing it without an answer must not delete the operation, and the main
    // screen still counts 1.
    EXPECT_EQ(Run(ScriptBuilder().On(DuePromptDlg::kDialog).Cancel()), 0);
    EXPECT_EQ(operationsSeen, 1u);
    // The wait popup is down whenever the prompt opens.
    bool waitShown = false;
    // Walks the log in order and remembers the last state of the wait popup, so that at the moment
    // the prompt opens the flag tells whether the popup would cover it.
    for (const LogEvent& event : ui.log()) {
        if (event["event"] == "wait")
            waitShown = event["shown"];
        if (event["event"] == "open" && event["dialog"] == DuePromptDlg::kDialog) {
            EXPECT_FALSE(waitShown);
        }
    }
    EXPECT_EQ(ui.Events("open").size(), 1u);
}

TEST_F(ProgramStart, ACopiedRootFolderOpensItsOwnLedger) {
    // A first complete start creates the ledger and the registry entry that are copied below, so
    // nothing after it makes sense if it fails.
    ASSERT_EQ(Run(ScriptBuilder().On(FirstInstallDlg::kDialog).Enter().ChooseFile(Ledger())), 0);
    // The whole root copied elsewhere: the copy's registry names the copy's ledger.
    TempDir copyRoot;
    std::filesystem::copy(fake.root().path(), copyRoot.path(),
                          std::filesystem::copy_options::recursive);
    // The lookup passed in returns null for each name, so the folders follow from the copied root
    // alone and not from the settings of the machine running the test.
    Folders copied = ResolveFolders(copyRoot.path(), [](const char*) { return nullptr; });
    FileRegistry registry(fake.files(), copied.registryFile);
    const auto stored = registry.ReadString(kAppRegistryKey, kDataFileValue);
    ASSERT_TRUE(stored);
    // The entry was written under the first root but must resolve inside the copy. An absolute
    // path in the registry would still lead to the original ledger.
    EXPECT_EQ(StoredPathToUse(copied, *stored), copied.documents + "/Mine.tbk");
}

} // namespace
} // namespace tb::testing
