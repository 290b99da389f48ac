// The program's run from start to end, with the screens played by a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "ledger/StartUp.h"
#include "support/FakePlatform.h"
#include "support/FullLedger.h"
#include "support/ScriptedScreens.h"

namespace tb {
namespace {

using testing::FakePlatform;
using testing::ScriptedScreens;

// Plays whole starts of the program: RunProgram drives a CTallyApp over a fake platform while
// scripted screens answer for the user. A test then judges the run by its exit status, the screens
// and messages recorded, the registry value, and the ledger and working copy on disk. The platform
// and the script outlive each app, so calling Run twice in a test means two starts over the same
// files and registry. Most tests need a first plain Run to create the ledger before they change
// the script or the files. The script keeps adding to its records, so a test that compares the
// screens of a later start clears or replaces it first.
class StartUpRun : public ::testing::Test {
  protected:
    // The app lives only inside this call, so its destructor has run before a test looks at the
    // files.
    int Run() {
        CTallyApp app(fake.platform());
        return RunProgram(app, screens);
    }
    std::string LedgerPath() { return fake.platform().folders.documents + "/TallyBase.tbk"; }
    std::string WorkingCopy() {
        return WorkingCopyPath(fake.platform().folders.program, LedgerPath());
    }
    // Gives the remembered path just as it is stored, unresolved, so a test sees whether it is
    // relative or absolute.
    std::optional<std::string> DataFile() {
        return fake.registry().ReadString(kAppRegistryKey, kDataFileValue);
    }
    // Reads the file through its own CLedgerFile, independent of the app that wrote it. Every
    // count also runs the ledger check, so a file with the right count but broken links still
    // fails. EXPECT is used because ASSERT cannot return from a function that yields a value.
    unsigned Operations(const std::string& path) {
        CLedgerFile file(fake.files(), fake.platform().random, path);
        EXPECT_TRUE(file.Open());
        EXPECT_TRUE(CheckLedger(file).empty());
        return LedgerTables(file).operations.Count();
    }
    // An expense of a new account, paid with the first mode under the first expense type.
    static void AddOneOperation(CTallyApp& app) {
        AccountRecord account{};
        // The number follows the account count: an empty ledger gets "Account 1", the next call
        // "Account 2", so repeated calls do not reuse a name.
        StoreText(account.name, "Account " + std::to_string(app.counts().accounts + 1));
        const WriteResult added = app.AddAccount(account);
        ASSERT_TRUE(added);
        OperationRecord op{};
        op.accountKey = added.key();
        // Relies on the ledger already holding a mode and an expense type, which must be true even
        // of one that CreateLedger has just made.
        op.modeKey = app.tables().modes.KeyAt(1);
        op.typeKey = app.tables().expenseTypes.KeyAt(1);
        op.amount = 10;
        op.date = testing::Date(2004, 3, 5);
        ASSERT_TRUE(app.AddOperation(op));
    }

    FakePlatform fake;
    ScriptedScreens screens;
};

TEST_F(StartUpRun, FirstStartCreatesTheLedgerAndRemembersIt) {
    screens.file = LedgerPath();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"first-install", "save-file", "main"}));
    EXPECT_EQ(screens.chooserFolder, fake.platform().folders.documents);
    EXPECT_EQ(screens.chooserDefault, "TallyBase.tbk");
    // Under the test's root the registry keeps the path relative to it.
    EXPECT_EQ(DataFile(), "My Documents/Tallybook/TallyBase.tbk");
    // A normal end leaves no working copy behind; one that stayed could be taken at the next start
    // for the work of an interrupted run.
    EXPECT_FALSE(fake.files().Exists(WorkingCopy()));
    EXPECT_EQ(Operations(LedgerPath()), 0u);
    for (const char* sub : {"files to import", "exported files", "imported files"})
        EXPECT_TRUE(fake.files().Exists(fake.platform().folders.documents + "/" + sub)) << sub;
}

TEST_F(StartUpRun, SecondStartGoesStraightToTheMainScreenAndKeepsTheWork) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    // Without this the list would still begin with the three screens of the first start.
    screens.shown.clear();
    screens.work = AddOneOperation;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"main"}));
    // The first run added nothing, so the one operation shows that work done in the main screen
    // reached the ledger itself, not just the working copy.
    EXPECT_EQ(Operations(LedgerPath()), 1u);
    EXPECT_FALSE(fake.files().Exists(WorkingCopy()));
}

TEST_F(StartUpRun, MissingLedgerAsksAgainAndCancelLeavesTheRegistryAlone) {
    ASSERT_TRUE(fake.registry().WriteString(kAppRegistryKey, kDataFileValue, "/nowhere/x.tbk"));
    // No file stands for a cancelled chooser. The run then ends with status 0 and never gets to
    // the main screen.
    screens.file = std::nullopt;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"first-install", "save-file"}));
    EXPECT_EQ(DataFile(), "/nowhere/x.tbk");
}

TEST_F(StartUpRun, PreviousDataChoiceOpensAnExistingLedger) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    // Only the memory of the ledger is lost here; the file stays on disk, so the user can point to
    // it again.
    ASSERT_TRUE(fake.registry().RemoveValue(kAppRegistryKey, kDataFileValue));
    screens.shown.clear();
    screens.choice = kChoicePreviousData;
    screens.work = AddOneOperation;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"first-install", "open-file", "main"}));
    EXPECT_EQ(Operations(LedgerPath()), 1u);
}

TEST_F(StartUpRun, SecondInstanceIsRefusedAndTouchesNothing) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    // The refused run gets a script of its own, so its messages and screens cannot mix with those
    // of the run that holds the ledger.
    ScriptedScreens second;
    // Starts at a value the test does not expect, so the check for 1 also fails if the work below
    // was never called.
    int secondStatus = -1;
    // Work runs inside the first app's main screen. The second start therefore meets a ledger that
    // is in use and already has a new operation waiting to be saved.
    screens.work = [&](CTallyApp& app) {
        AddOneOperation(app);
        CTallyApp other(fake.platform());
        secondStatus = RunProgram(other, second);
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(secondStatus, 1);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0], LedgerInUseMessage(LedgerPath()));
    EXPECT_EQ(second.shown, std::vector<std::string>{});
    EXPECT_EQ(Operations(LedgerPath()), 1u);
}

TEST_F(StartUpRun, WorkLeftByAnInterruptedRunIsOfferedBack) {
    struct Case {
        bool answerYes;
        unsigned operationsAfter;
    };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.answerYes ? "yes" : "no");
        // Both answers share one platform, so each round takes away the ledger, the script's
        // records and the registry value. The Run below is then a first start again and creates an
        // empty ledger.
        fake.files().Remove(LedgerPath());
        screens = ScriptedScreens{};
        screens.file = LedgerPath();
        fake.registry().RemoveValue(kAppRegistryKey, kDataFileValue);
        ASSERT_EQ(Run(), 0);
        // What a run that died in the main screen leaves: a sound copy holding new work.
        {
            // This app writes straight to the working copy's path and goes out of scope without
            // RunProgram, so nothing copies its operation back to the ledger.
            CTallyApp crashed(fake.platform());
            ASSERT_TRUE(crashed.CreateLedger(WorkingCopy()));
            AddOneOperation(crashed);
        }
        screens.answerYes = c.answerYes;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(screens.questions, std::vector<std::string>{RestoreWorkQuestion(LedgerPath())});
        // Yes brings back the one operation; no leaves the ledger with none. The working copy is
        // gone after either answer, so the question is not repeated.
        EXPECT_EQ(Operations(LedgerPath()), c.operationsAfter);
        EXPECT_FALSE(fake.files().Exists(WorkingCopy()));
    }
}

TEST_F(StartUpRun, NothingIsOfferedForAnUnchangedOrDamagedWorkingCopy) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    // An identical copy holds no work to bring back. copy_file fails if its target exists, so this
    // line also needs the first run to have removed its working copy.
    std::filesystem::copy_file(LedgerPath(), WorkingCopy());
    EXPECT_EQ(Run(), 0);
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // text is on disk before the next Run.
    std::ofstream(WorkingCopy(), std::ios::binary) << "not a ledger";
    EXPECT_EQ(Run(), 0);
    // The questions are not cleared between the runs, so this one check covers both the unchanged
    // and the damaged copy.
    EXPECT_TRUE(screens.questions.empty());
}

// Real files, but renames onto one chosen path fail while armed (a full disk, a yanked drive).
class RenameFailingFileSystem final : public FileSystem {
  public:
    // Keeps only a reference: the real file system must outlive this one.
    explicit RenameFailingFileSystem(FileSystem& real) : real_(real) {}
    std::unique_ptr<File> Open(const std::string& path, OpenMode mode, FileError* error) override {
        return real_.Open(path, mode, error);
    }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    bool Remove(const std::string& path) override { return real_.Remove(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        // For the chosen target the real rename is not called at all, so both files stay as they
        // were and the caller just sees false.
        return to != failingTarget && real_.Rename(from, to);
    }
    bool CreateFolder(const std::string& path) override { return real_.CreateFolder(path); }
    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override {
        return real_.List(folder, pattern);
    }
    bool SyncFolderOf(const std::string& path) override { return real_.SyncFolderOf(path); }
    std::string failingTarget;

  private:
    FileSystem& real_;
};

TEST_F(StartUpRun, FailedCopyBackKeepsTheLedgerAndTheWorkForTheNextStart) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    RenameFailingFileSystem files(fake.files());
    Platform& real = fake.platform();
    // Everything but the file system is shared with the fake platform, so the later plain Run sees
    // the same registry and folders. The values are given by position and must follow the order of
    // Platform's members.
    Platform platform{files,           real.registry, real.clock,      real.random,  real.process,
                      real.programEnd, real.password, real.inputPanel, real.folders, real.regional};
    screens.work = [&](CTallyApp& app) {
        AddOneOperation(app);
        // Armed only from within the main screen, so the start itself is undisturbed and the
        // failure hits the copy back at the end.
        files.failingTarget = LedgerPath();
    };
    {
        // The inner scope ends this app before its files are opened for counting and the program
        // is started again.
        CTallyApp app(platform);
        EXPECT_EQ(RunProgram(app, screens), 1);
    }
    ASSERT_EQ(screens.messages.size(), 1u);
    EXPECT_NE(screens.messages[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(Operations(LedgerPath()), 0u) << "the ledger is as it was";
    EXPECT_EQ(Operations(WorkingCopy()), 1u) << "the work is kept";

    // Left in place, the work would run again in the next main screen and add a second operation,
    // and the final count would no longer be 1.
    screens.work = nullptr;
    screens.answerYes = true;
    // Run uses the fake platform directly, without the failing renames, so this time the restored
    // work can be saved.
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(screens.questions.size(), 1u);
    EXPECT_EQ(Operations(LedgerPath()), 1u);
}

TEST_F(StartUpRun, DamagedLedgerIsLeftUntouchedAndTheCheckIsShown) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(LedgerPath()));
        OperationRecord orphan{};
        // No account has this key. AddOperation still accepts the record, which leaves a ledger
        // that can be opened but does not pass the check.
        orphan.accountKey = 4242;
        orphan.modeKey = app.tables().modes.KeyAt(1);
        orphan.typeKey = app.tables().expenseTypes.KeyAt(1);
        ASSERT_TRUE(app.AddOperation(orphan));
    }
    std::vector<std::uint8_t> before, after;
    // The bytes are kept to compare the whole file later; a count alone would miss a small change.
    ASSERT_TRUE(ReadWholeFile(fake.files(), LedgerPath(), before));
    screens = ScriptedScreens{};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(screens.shown, std::vector<std::string>{});
    ASSERT_EQ(screens.messages.size(), 1u);
    EXPECT_NE(screens.messages[0].find("\"tbk check " + LedgerPath() + "\" says:"),
              std::string::npos);
    EXPECT_NE(screens.messages[0].find("account key 4242 does not exist"), std::string::npos);
    ASSERT_TRUE(ReadWholeFile(fake.files(), LedgerPath(), after));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fake.files().Exists(WorkingCopy()));
}

TEST_F(StartUpRun, FullLedgerTellsHowToMakeRoomAndKeepsItsSeries) {
    screens.file = LedgerPath();
    ASSERT_EQ(Run(), 0);
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(LedgerPath()));
        AccountRecord account{};
        StoreText(account.name, "Bank");
        const WriteResult added = app.AddAccount(account);
        ASSERT_TRUE(added);
        OperationRecord filler{};
        filler.accountKey = added.key();
        filler.modeKey = app.tables().modes.KeyAt(1);
        filler.typeKey = app.tables().expenseTypes.KeyAt(1);
        filler.flags = kOpEffective;
        filler.date = testing::Date(2004, 3, 1);
        // The series starts as a copy of the filler and differs in its flags, dates and repeat
        // rule. It begins on 1 February, a month before the filler operations, and repeats monthly
        // without end.
        OperationRecord series = filler;
        series.flags = kOpEffective | kOpRepetitive;
        series.date = series.firstDate = testing::Date(2004, 2, 1);
        series.repeatRule = kPeriodMonth | kRepeatIndefinitely;
        ASSERT_TRUE(testing::FillOperations(app, series, filler));
    }
    screens = ScriptedScreens{};
    EXPECT_EQ(Run(), 0) << "the user can still work, e.g. delete old operations";
    EXPECT_EQ(screens.shown, std::vector<std::string>{"main"});
    ASSERT_EQ(screens.messages.size(), 1u);
    EXPECT_NE(screens.messages[0].find(LedgerPath() + " is full"), std::string::npos);
    EXPECT_NE(screens.messages[0].find("export"), std::string::npos);
    EXPECT_NE(screens.messages[0].find("Nothing was changed"), std::string::npos);
    CLedgerFile file(fake.files(), fake.platform().random, LedgerPath());
    ASSERT_TRUE(file.Open());
    const LedgerTables tables(file);
    // Still exactly the maximum: the run neither removed an operation to make room nor added one.
    EXPECT_EQ(tables.operations.Count(), kMaxTableCount);
    const auto series = tables.operations.At(1);
    ASSERT_TRUE(series);
    EXPECT_TRUE(series->flags & kOpRepetitive) << "the series goes on once there is room";
}

} // namespace
} // namespace tb
