// The import staging files the bank file readers append to: rows kept byte for byte in sound
// files, each with the profile, continuing into further files past a table's 65,535 rows.
#include <gtest/gtest.h>

#include <vector>

#include "ledger/ImportStaging.h"
#include "ledger/Records.h"
#include "storage/CImportFile.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using Row = std::vector<std::uint8_t>;

// Adding n / 256 keeps rows 256 apart from being equal, as n * 31 alone repeats in a byte after
// 256 rows: the first byte is 31 for row 1 and 32 for row 257.
Row RowOf(unsigned n) {
    Row row(kImportedOperationSize);
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<std::uint8_t>(n * 31 + i * 7 + n / 256);
    return row;
}

ImportProfileRecord Profile() {
    ImportProfileRecord profile{};
    profile.accountKey = 4711;
    profile.fileType = kFileTypeCsv;
    profile.lastImportTime = 1000000;
    return profile;
}

class ImportStagingTest : public ::testing::Test {
  protected:
    // Rows first.. of the file at path, checked against what was appended; its row count.
    unsigned CheckFile(const std::string& path, unsigned first) {
        // Opens the file afresh from its path, so the check sees what was stored and not what the
        // staging object remembers.
        CImportFile file(fake.files(), random, path);
        EXPECT_TRUE(file.Open()) << path;
        EXPECT_TRUE(file.CheckStructure().empty()) << path;
        ImportProfileRecord profile{};
        EXPECT_EQ(file.Count(TableName(kImportProfileTable)), 1u);
        EXPECT_TRUE(file.Read(1, TableName(kImportProfileTable), &profile, sizeof profile));
        EXPECT_EQ(profile.accountKey, Profile().accountKey);
        EXPECT_EQ(profile.lastImportTime, Profile().lastImportTime);
        Row row(kImportedOperationSize);
        const unsigned count = file.Count(TableName(kOperationTable));
        for (unsigned i = 1; i <= count; ++i) {
            EXPECT_TRUE(file.Read(i, TableName(kOperationTable), row.data(), row.size()));
            // Row numbers start again at 1 in each file, while first carries on the count: with
            // first 65,536, row 10 must equal RowOf(65545).
            if (row != RowOf(first + i - 1)) {
                ADD_FAILURE() << path << " row " << i;
                // One shifted row would make all later ones differ too, so the first mismatch ends
                // the comparison.
                break;
            }
        }
        return count;
    }

    // Members are initialised in the order of declaration: path needs fake, and staging needs
    // both, so this order must stay.
    testing::FakePlatform fake;
    MersenneRandom random{7};
    std::string path = fake.root().File("statement.tbs");
    ImportStaging staging{fake.files(), path};
};

// The number goes before the last extension only, so the dot inside "my.bank" stays where it is.
// Number 1 is the path itself.
TEST(StagingFilePath, FurtherFilesAreNumberedBesideTheFirst) {
    EXPECT_EQ(StagingFilePath("/p/statement.tbs", 1), "/p/statement.tbs");
    EXPECT_EQ(StagingFilePath("/p/statement.tbs", 2), "/p/statement (2).tbs");
    EXPECT_EQ(StagingFilePath("/p/my.bank.tbs", 12), "/p/my.bank (12).tbs");
}

TEST_F(ImportStagingTest, RowsPastAFullTableGoOnInTheNextFileWithTheProfile) {
    // A statement named "statement (2)" was imported before: its staging file stays untouched.
    const std::string other = StagingFilePath(path, 2);
    {
        ImportStaging earlier(fake.files(), other);
        ASSERT_TRUE(earlier.Create(Profile()));
        ASSERT_TRUE(earlier.Append(RowOf(1).data(), kImportedOperationSize));
        ASSERT_TRUE(earlier.Close());
    }
    // Ten rows more than one table holds, so the second file is short and its count shows where
    // the split happened.
    constexpr unsigned kRows = kMaxTableCount + 10;
    ASSERT_TRUE(staging.Create(Profile()));
    for (unsigned n = 1; n <= kRows; ++n)
        ASSERT_TRUE(staging.Append(RowOf(n).data(), kImportedOperationSize)) << n;
    EXPECT_EQ(staging.Count(), kRows);
    ASSERT_TRUE(staging.Close());

    // Number 2 is taken by the other statement, so the continuation skips to 3. Paths lists only
    // the files this object wrote, and Remove deletes just those.
    ASSERT_EQ(staging.Paths(), (std::vector<std::string>{path, StagingFilePath(path, 3)}));
    EXPECT_EQ(CheckFile(path, 1), kMaxTableCount);
    EXPECT_EQ(CheckFile(StagingFilePath(path, 3), kMaxTableCount + 1), 10u);
    EXPECT_EQ(CheckFile(other, 1), 1u);

    EXPECT_TRUE(staging.Remove());
    EXPECT_FALSE(fake.files().Exists(path));
    EXPECT_FALSE(fake.files().Exists(StagingFilePath(path, 3)));
    EXPECT_TRUE(fake.files().Exists(other));
}

// The second Create must drop the five earlier rows and start the count again, or the file would
// end with six.
TEST_F(ImportStagingTest, CreateReplacesAFileLeftAtThePath) {
    ASSERT_TRUE(staging.Create(Profile()));
    for (unsigned n = 1; n <= 5; ++n)
        ASSERT_TRUE(staging.Append(RowOf(n).data(), kImportedOperationSize));
    ASSERT_TRUE(staging.Close());
    ASSERT_TRUE(staging.Create(Profile()));
    ASSERT_TRUE(staging.Append(RowOf(1).data(), kImportedOperationSize));
    ASSERT_TRUE(staging.Close());
    EXPECT_EQ(CheckFile(path, 1), 1u);
    EXPECT_EQ(staging.Count(), 1u);
}

TEST_F(ImportStagingTest, RefusesRowsOfAnotherSizeAFileNotCreatedAndAFailedWrite) {
    // Nothing has been created yet, so there is no file to take the row.
    EXPECT_FALSE(staging.Append(RowOf(1).data(), kImportedOperationSize));
    ASSERT_TRUE(staging.Create(Profile()));
    EXPECT_FALSE(staging.Append(RowOf(1).data(), kImportedOperationSize - 1));
    EXPECT_EQ(staging.Count(), 0u);
    ASSERT_TRUE(staging.Close());

    // Every write to the disk fails once the file is made: the failure is reported by the append
    // that fills the buffer, and the file keeps only what it holds.
    ImportStaging failing(fake.disk(), path);
    ASSERT_TRUE(failing.Create(Profile()));
    // The limit equals the calls already made, so the next change to the disk is the first to
    // fail. It must be set after Create, which needs its own writes to succeed.
    fake.disk().killAfterChangingCalls = fake.disk().changingCalls;
    bool appended = true;
    // Appends succeed while rows only go to the buffer. The bound of 1000 ends the loop if no
    // append ever reports the failure, and the check below then catches it.
    for (unsigned n = 1; n <= 1000 && appended; ++n)
        appended = failing.Append(RowOf(n).data(), kImportedOperationSize);
    EXPECT_FALSE(appended);
    EXPECT_FALSE(failing.Close());
    EXPECT_EQ(failing.LastError().fileName, "statement.tbs");
    fake.disk().killAfterChangingCalls = -1;
    // The file still opens with a sound structure and its profile, and counts none of the rows
    // that never reached the disk.
    EXPECT_EQ(CheckFile(path, 1), 0u);
}

} // namespace
} // namespace tb
