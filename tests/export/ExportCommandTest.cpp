// The Export command from the main screen's menu: the lock, the export screen and its stored
// choices, the files, the message, the maintenance and the archive stamp.
#include "export/ExportMenuCommand.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "entry/CMainDlg.h"
#include "export/CExportDlg.h"
#include "export/ExportFixture.h"
#include "export/ExportRun.h"
#include "export/QifExport.h"
#include "ledger/StartUp.h"
#include "resources/Menu142.h"
#include "resources/ids/ExportDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"

namespace tb::testing {
namespace {

using namespace ExportDlg;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A typical case fills the fake ledger and settings, moves the clock when the date matters, then
// plays one script through RunMain from the menu command to the closing of the main screen. The
// outcome is read afterwards from the export folder, the recorded messages and the settings, so
// ledger, lock and clock must be prepared before RunMain. Cases about the screen alone or the
// writing alone call CExportDlg or RunExport directly.
class ExportCommandTest : public ExportTest {
  protected:
    // The main screen with the Export command, played on the script; its result.
    int RunMain(const std::string& script) {
        // The script has to be in place before DoModal, which returns only once the main screen
        // has been closed by it.
        ui.Script(script);
        CMainDlg main(ui, app, {{kCmdExport, RunExportCommand}});
        return main.DoModal();
    }
    std::string Folder() { return ExportFolder(fake.platform()); }
    std::vector<std::string> ExportedFiles() {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a folder that was never created gives an empty loop instead of an
        // exception, so cases that export nothing can call this too.
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified. Once sorted, the month files come before the full one,
        // because digits sort before the F of Full.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The Export command with the format of the radio button, ended by Export; the message
    // that follows (when there is one) is answered and the main screen closed.
    static std::string ExportScript(int radio, bool message = true) {
        ScriptBuilder script;
        script.Menu(kCmdExport).On(kDialog).Check(radio, true).Click(kControlOk);
        // Pass false when the export is expected to end without a message, as with a ledger that
        // has no operations.
        if (message)
            script.AnswerOk();
        return script.On(MainDlg::kDialog).Close();
    }
    // An account created on 17 January 2004 with one expense in February.
    void OneAccount(const std::string& name = "Current") {
        // The creation date replaces the fixture's default of 10 January. It falls inside the
        // three months of history, so it decides which month file comes first.
        const std::uint32_t account =
            ledger.AddAccount(name, {.created = Date(2004, 1, 17), .defaultMode = "Cash"});
        AddOp(account, {.amount = 12.5f, .date = Date(2004, 2, 3), .memo = "lunch"});
    }
};

TEST_F(ExportCommandTest, ScreenOpensOnTheStoredChoiceWithTheDateOrderOnlyForQif) {
    // The second date order is stored so that index 1 can only come from the settings and not from
    // a list left on its first entry.
    app.settings().qifDateOrder = kQifMonthDayYear;
    for (std::uint8_t format : {kExportCsv, kExportQif, kExportOfx}) {
        app.settings().exportFormat = format;
        const bool qif = format == kExportQif;
        // The list is expected to hold its two entries and index 1 for CSV and OFX as well: the
        // format changes its visibility, not its contents.
        ui.Script(
            ScriptBuilder()
                .On(kDialog)
                .Expect(kCsvRadio, {{"checked", format == kExportCsv}})
                .Expect(kQifRadio, {{"checked", qif}})
                .Expect(kOfxRadio, {{"checked", format == kExportOfx}})
                .Expect(kDateOrderLabel, {{"visible", qif}})
                .Expect(kDateOrderList,
                        {{"visible", qif}, {"items", {"DD/MM/YYYY", "MM/DD/YYYY"}}, {"index", 1}})
                .Click(kControlCancel));
        // A new screen is built for each format, after the setting has changed, so the radio
        // buttons show what is read on opening.
        CExportDlg screen(ui, app);
        EXPECT_EQ(screen.DoModal(), kResultCancel);
        // Finished shows that the script was played to its end. The cast prints the format as a
        // number, since a std::uint8_t would be streamed as a character.
        EXPECT_TRUE(ui.player().Finished()) << int(format);
    }
}

TEST_F(ExportCommandTest, ChoicesAreStoredAtOnceSoCancelKeepsThem) {
    // With an operation in the ledger, the empty folder and the lack of messages below are due to
    // Cancel and not to having nothing to export.
    OneAccount();
    RunMain(ScriptBuilder()
                .Menu(kCmdExport)
                .On(kDialog)
                .Check(kQifRadio, true)
                .Expect(kDateOrderList, {{"visible", true}})
                .Select(kDateOrderList, 1)
                .Check(kOfxRadio, true)
                .Expect(kDateOrderList, {{"visible", false}})
                .Check(kQifRadio, true)
                .Click(kControlCancel)
                .On(MainDlg::kDialog)
                .Expect(MainDlg::kAmountField, {{"text", ""}})
                .Close());
    EXPECT_EQ(app.settings().exportFormat, kExportQif);
    // The order picked under QIF outlives the detour through OFX, which only hides the list.
    EXPECT_EQ(app.settings().qifDateOrder, kQifMonthDayYear);
    EXPECT_THAT(ExportedFiles(), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ExportCommandTest, ExportWritesEveryFileStampsTheArchiveAndNamesTheFolder) {
    OneAccount();
    const LedgerDate before = app.settings().lastArchiveTime;
    // The clock moves after the old stamp is read, so the new stamp can be told from it and must
    // carry this exact hour.
    fake.clock().Set(Date(2004, 3, 5, 11));
    RunMain(ExportScript(kCsvRadio));
    // H = 3 in March 2004 starts in December, but the account was created on 17 January.
    EXPECT_THAT(ExportedFiles(), ElementsAre("TB_Current_01_2004.csv", "TB_Current_02_2004.csv",
                                             "TB_Current_03_2004.csv", "TB_Current_Full.csv"));
    EXPECT_THAT(Messages(),
                ElementsAre("Export done: the .CSV files are in the folder " + Folder() + "."));
    EXPECT_NE(before, app.settings().lastArchiveTime);
    EXPECT_EQ(app.settings().lastArchiveTime, Date(2004, 3, 5, 11));
    // The settings record is read back from its table, which shows that the stamp was stored and
    // not just changed in memory.
    SettingsRecord stored{};
    ASSERT_TRUE(app.tables().settings.Read(1, stored));
    EXPECT_EQ(stored.lastArchiveTime, Date(2004, 3, 5, 11));
    // The wait popup framed the work.
    const std::vector<LogEvent> waits = ui.Events("wait");
    // Other steps may log wait events too, so only the last two are checked: shown, then hidden.
    ASSERT_GE(waits.size(), 2u);
    EXPECT_EQ(waits.end()[-2]["shown"], true);
    EXPECT_EQ(waits.back()["shown"], false);
    ExpectSoundLedger();
}

TEST_F(ExportCommandTest, ExportRunsTheMaintenanceOverTheDueOperations) {
    const std::uint32_t account = ledger.AddAccount("Current");
    // 1 March lies before the fixture's current date of 5 March, which makes the operation due
    // when the export runs.
    OperationRecord due = Record(account, {.amount = 7, .date = Date(2004, 3, 1)});
    ledger.Add(due); // due, not yet marked effective
    RunMain(ExportScript(kCsvRadio));
    EXPECT_TRUE(ledger.Operations().at(0).op.flags & kOpEffective);
}

TEST_F(ExportCommandTest, NothingIsShownOrWrittenWhileTheLockStaysShut) {
    OneAccount();
    fake.password().password = "secret";
    // The lock needs both the password and this flag; the other security flags are kept.
    app.settings().securityFlags |= kSecurityLockOn;
    RunMain(ScriptBuilder()
                .Menu(kCmdExport)
                .On(PasswordDlg::kDialog)
                .Type(PasswordDlg::kPasswordField, "wrong")
                .Enter()
                .AnswerOk()
                .On(MainDlg::kDialog)
                .Expect(MainDlg::kAmountField, {{"text", ""}})
                .Close());
    // The list of opened screens holds no export dialog, so the wrong password returned straight
    // to the main screen.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, PasswordDlg::kDialog));
    EXPECT_THAT(ExportedFiles(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre("Incorrect Password!"));
}

TEST_F(ExportCommandTest, ALedgerWithoutOperationsWritesNothing) {
    ledger.AddAccount("Current");
    const LedgerDate before = app.settings().lastArchiveTime;
    // The clock is moved on so that a stamp made by mistake would differ from the old one.
    fake.clock().Set(Date(2004, 3, 6));
    RunMain(ExportScript(kCsvRadio, false));
    EXPECT_THAT(ExportedFiles(), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(app.settings().lastArchiveTime, before);
}

TEST_F(ExportCommandTest, AnAccountNamedLikeAPathWritesInsideTheExportFolder) {
    OneAccount("../x");
    // The slash becomes an underscore while the dots stay, so ../x turns into .._x within the file
    // name.
    const ExportReport report = RunExport(app, {kExportQif, kQifDayMonthYear, Folder()});
    EXPECT_TRUE(report.complete());
    EXPECT_THAT(ExportedFiles(), ElementsAre("TB_.._x_01_2004.qif", "TB_.._x_02_2004.qif",
                                             "TB_.._x_03_2004.qif", "TB_.._x_Full.qif"));
    EXPECT_FALSE(std::filesystem::exists(fake.platform().folders.documents + "/TB_"));
    // OFX names have no TB_ prefix and start with the account name itself, where an unchanged ../x
    // would climb out of the folder. This run comes after the listing above, which would otherwise
    // include its file.
    const ExportReport ofx = RunExport(app, {kExportOfx, 0, Folder()});
    EXPECT_EQ(ofx.written, 1u);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/.._x.ofx"));
}

TEST_F(ExportCommandTest, FilesThatCannotBeWrittenAreNamedAndTheArchiveIsNotStamped) {
    OneAccount("Alpha");
    OneAccount("Blocked");
    // A directory under the file's name makes the write fail whatever rights the test runs with.
    std::filesystem::create_directories(Folder() + "/TB_Blocked_Full.csv");
    const LedgerDate before = app.settings().lastArchiveTime;
    fake.clock().Set(Date(2004, 3, 6));
    RunMain(ExportScript(kCsvRadio));
    EXPECT_THAT(Messages(),
                ElementsAre("Export incomplete: the .CSV files are in the folder " + Folder() +
                            ".\nThese files could not be written:\nTB_Blocked_Full.csv (error "
                            "code 5)\nUntil an export is complete, old operations stay in the "
                            "detailed history."));
    // Blocked still gets its month file and Alpha its full one: a failure stops neither the rest
    // of the account nor the other accounts.
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/TB_Blocked_03_2004.csv"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/TB_Alpha_Full.csv"));
    EXPECT_EQ(app.settings().lastArchiveTime, before);
}

TEST(ExportDoneMessage, NamesTheExtensionOfEachFormat) {
    // A default report has no failed files and therefore counts as complete.
    const ExportReport done;
    EXPECT_EQ(ExportDoneMessage(kExportCsv, "/f", done),
              "Export done: the .CSV files are in the folder /f.");
    EXPECT_EQ(ExportDoneMessage(kExportQif, "/f", done),
              "Export done: the .QIF files are in the folder /f.");
    EXPECT_EQ(ExportDoneMessage(kExportOfx, "/f", done),
              "Export done: the .OFX files are in the folder /f.");
    // Twelve failures, f0 to f11, exceed the ten that the message lists: f0 to f9 are named and
    // the other two are only counted.
    ExportReport many;
    for (int i = 0; i < 12; ++i)
        many.failed.push_back({"f" + std::to_string(i), FileCause::DiskFull});
    const std::string text = ExportDoneMessage(kExportQif, "/f", many);
    EXPECT_NE(text.find("f9 (error code 13)\nand 2 more."), std::string::npos) << text;
    // The blank after f10 matches the way a listed name is followed by its error code.
    EXPECT_EQ(text.find("f10 "), std::string::npos);
}

TEST(CsvHelpAddress, IsTheRegistryValueOrTheManualsExportPage) {
    FakePlatform fake;
    EXPECT_EQ(CsvHelpAddress(fake.platform()),
              "file://" + fake.root().path() + "/Program%20Files/Tallybook/Tallybook.htm#Export");
    // The same platform is asked again after this write, so the registry value must win over the
    // manual and be read on each call.
    ASSERT_TRUE(fake.registry().WriteString(kAppRegistryKey, kCsvHelpAddressValue,
                                            "https://example.org/faq"));
    EXPECT_EQ(CsvHelpAddress(fake.platform()), "https://example.org/faq");
}

} // namespace
} // namespace tb::testing
