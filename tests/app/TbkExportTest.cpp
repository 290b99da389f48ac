// tbk export: the files of each format without a window, into the export folder or another one,
// the QIF date order, the archive stamp, and a ledger another program holds.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "TbkFixture.h"
#include "app/tbk/TbkTool.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerLock.h"
#include "ledger/RecordText.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::Date;

using tbktest::Result;

// Exports a small ledger through the tbk command line and looks at the files and the ledger left
// behind. SetUp writes the ledger with the engine, and each test then runs tbk on it with the fake
// platform's root and a fixed time. Files lists what an export wrote, and LastArchiveTime reopens
// the ledger to read the stored stamp. The engine object in SetUp is local, so the ledger is no
// longer held when tbk opens it.
class TbkExport : public ::testing::Test {
  protected:
    // A ledger with one account and one expense of February 2004; now is 5 March 2004.
    void SetUp() override {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.CreateLedger(path));
        AccountRecord account{};
        StoreText(account.name, "Current");
        // Created in January with now in March, the account spans three months; this is where the
        // January, February and March files of the CSV export come from.
        account.creationDate = Date(2004, 1, 17);
        const WriteResult added = app.AddAccount(account);
        ASSERT_TRUE(added);
        OperationRecord op{};
        op.accountKey = added.key();
        op.amount = 12.5f;
        op.date = Date(2004, 2, 3);
        op.typeKey = app.tables().KeyAt(kExpenseTypeTable, 1);
        op.modeKey = app.tables().KeyAt(kModeTable, 1);
        StoreText(op.memo, "lunch");
        ASSERT_TRUE(app.AddOperation(op));
    }

    Result Tbk(std::vector<std::string> args) {
        // The root makes tbk work on the folders of the fake platform, so its default export
        // folder is exportFolder.
        args.insert(args.begin(), {"--root", fake.root().path(), "--now", "2004-03-05T10:00:00"});
        return tbktest::Tbk(args);
    }
    // Sorted, because a directory iterator gives names in no fixed order. With the error code, a
    // folder that does not exist yields an empty list instead of an exception.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    LedgerDate LastArchiveTime() {
        CTallyApp app(fake.platform());
        EXPECT_TRUE(app.OpenLedgerForReading(path));
        return app.settings().lastArchiveTime;
    }

    // Has to stay the first member: path and exportFolder are initialised from it.
    testing::FakePlatform fake;
    std::string path = fake.root().File("t.tbk");
    std::string exportFolder = fake.platform().folders.documents + "/exported files";
};

TEST_F(TbkExport, WritesEachFormatsFilesAndStampsTheArchive) {
    const Result csv = Tbk({"export", path, "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "Export done: the .CSV files are in the folder " + exportFolder +
                           ".\n4 files written, 0 not written\n");
    // Three months and the full list make the four files that the message counts.
    EXPECT_EQ(Files(exportFolder),
              (std::vector<std::string>{"TB_Current_01_2004.csv", "TB_Current_02_2004.csv",
                                        "TB_Current_03_2004.csv", "TB_Current_Full.csv"}));
    // The stamp is the time given by --now, 5 March 2004 at 10:00.
    EXPECT_EQ(LastArchiveTime(), Date(2004, 3, 5, 10));

    const std::string other = fake.root().File("elsewhere");
    ASSERT_EQ(Tbk({"export", path, "--format", "ofx", "--to", other}).status, 0);
    // OFX gives one file for the account, not one a month.
    EXPECT_EQ(Files(other), std::vector<std::string>{"Current.ofx"});
}

TEST_F(TbkExport, QifDateOrderComesFromTheOptionOrTheStoredChoice) {
    const std::string folder = fake.root().File("qif");
    struct Case {
        std::vector<std::string> option;
        const char* dateLine;
    } cases[] = {
        {{}, "D03/02/2004"}, // the new ledger's stored order: day first
        {{"--qif-date-order", "mdy"}, "D02/03/2004"},
        {{"--qif-date-order", "dmy"}, "D03/02/2004"},
    };
    // The cases share one folder and write the same file names, so each run must replace the file
    // of the run before: the third case expects day first again after month first.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", path, "--format", "qif", "--to", folder};
        args.insert(args.end(), c.option.begin(), c.option.end());
        ASSERT_EQ(Tbk(args).status, 0);
        // Opened as binary so that the CR LF line ends reach the comparison below unchanged.
        std::ifstream in(folder + "/TB_Current_02_2004.qif", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // With a line end on both sides, the date has to be a whole line. The operation of 3
        // February reads 03/02 or 02/03 by the order chosen.
        EXPECT_NE(text.find(std::string("\r\n") + c.dateLine + "\r\n"), std::string::npos)
            << c.dateLine << "\n"
            << text;
    }
}

TEST_F(TbkExport, RefusesAnUnknownFormatAndALedgerInUse) {
    EXPECT_NE(Tbk({"export", path, "--format", "xls"}).status, 0);
    EXPECT_NE(Tbk({"export", path, "--format", "qif", "--qif-date-order", "ymd"}).status, 0);
    // Held to the end of the test, so the export below meets a ledger that is in use.
    LedgerLock held;
    ASSERT_TRUE(held.Acquire(fake.platform().files, {path}));
    const Result refused = Tbk({"export", path, "--format", "csv"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("in use"), std::string::npos) << refused.err;
    // Covers the two refused option lists above as well, since they too would have written to the
    // default folder.
    EXPECT_TRUE(Files(exportFolder).empty());
}

} // namespace
} // namespace tb
