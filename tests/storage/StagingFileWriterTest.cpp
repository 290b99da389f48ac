// The one-pass staging file writer: its files open with the engine, stop at a full table, and a
// process killed or a write failing at any point leaves a valid file claiming only what it holds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "StorageTestSupport.h"
#include "storage/CImportFile.h"
#include "storage/StagingFileWriter.h"

namespace tb {
namespace {

using testing::FaultyFileSystem;
using testing::StorageTest;
using Row = std::vector<std::uint8_t>;

constexpr std::size_t kRowSize = 228;

Row RowOf(unsigned n, std::size_t size = kRowSize) {
    Row row(size);
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<std::uint8_t>(n * 31 + i * 7);
    return row;
}

const Row kProfile = RowOf(9999, 28);

class StagingFileWriterTest : public StorageTest {
  protected:
    std::string stagingPath = dir.File("statement.tbs");

    // Writes the profile and rows 1..rows; false when any step failed.
    bool WriteStatement(FileSystem& fs, unsigned rows) {
        StagingFileWriter writer(fs, stagingPath);
        if (!writer.Create() || !writer.Append("H", kProfile.data(), kProfile.size()))
            return false;
        for (unsigned n = 1; n <= rows; ++n) {
            if (!writer.Append("J", RowOf(n).data(), kRowSize))
                return false;
        }
        return writer.Close();
    }

    // The staged rows the file at the path holds: -1 when there is no file; fails the test when
    // the file is not a sound staging file or a row it claims differs from what was appended.
    int CheckedRows() {
        if (!files.Exists(stagingPath))
            return -1;
        CImportFile file(files, random, stagingPath);
        EXPECT_TRUE(file.Open()) << ::testing::PrintToString(
            CheckFileBytes(testing::FileBytes(stagingPath)));
        EXPECT_TRUE(file.CheckStructure().empty())
            << ::testing::PrintToString(file.CheckStructure());
        EXPECT_LE(file.Count("H"), 1u);
        Row row(kRowSize);
        if (file.Count("H") == 1) {
            Row profile(kProfile.size());
            EXPECT_TRUE(file.Read(1, "H", profile.data(), profile.size()));
            EXPECT_EQ(profile, kProfile);
        }
        for (unsigned n = 1; n <= file.Count("J"); ++n) {
            EXPECT_TRUE(file.Read(n, "J", row.data(), row.size()));
            EXPECT_EQ(row, RowOf(n)) << n;
        }
        return static_cast<int>(file.Count("J"));
    }
};

TEST_F(StagingFileWriterTest, WrittenFileIsASoundStagingFileTheEngineCanChange) {
    constexpr unsigned kRows = 1000; // several flushes of the buffer
    ASSERT_TRUE(WriteStatement(files, kRows));
    EXPECT_EQ(CheckedRows(), static_cast<int>(kRows));

    CImportFile file(files, random, stagingPath);
    ASSERT_TRUE(file.Open());
    const std::vector<TableInfo> directory = file.Directory();
    ASSERT_EQ(directory.size(), 3u);
    EXPECT_EQ(directory[0].name, "H");
    EXPECT_EQ(directory[0].capacity, StagingFileWriter::kProfileSlots);
    EXPECT_EQ(directory[1].name, "J");
    EXPECT_EQ(directory[1].capacity, kMaxTableCount);
    EXPECT_EQ(directory[2].name, "Datas");
    EXPECT_EQ(directory[2].count, kRows + 1);
    EXPECT_EQ(directory[2].capacity, kRows + 1);
    EXPECT_EQ(file.IndexOfKey(file.KeyAt(kRows, "J"), "J"), kRows);
    EXPECT_EQ(file.DeadBytes(), 0u);

    // Reconciliation changes staging files with the engine afterwards.
    ASSERT_TRUE(file.Delete(1, "J"));
    const Row changed = RowOf(5000);
    ASSERT_TRUE(file.Rewrite(1, "J", changed.data(), changed.size()));
    ASSERT_TRUE(file.Insert("J", changed.data(), changed.size()));
    file.Close();
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.CheckStructure().empty());
    EXPECT_EQ(file.Count("J"), kRows);
}

TEST_F(StagingFileWriterTest, CreateReplacesAnOldFileAndStartsEmpty) {
    ASSERT_TRUE(WriteStatement(files, 3));
    StagingFileWriter writer(files, stagingPath);
    ASSERT_TRUE(writer.Create());
    CImportFile other(files, random, stagingPath); // the new file, held exclusively
    EXPECT_FALSE(other.Open());
    EXPECT_EQ(other.LastError().cause, FileCause::SharingViolation);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(CheckedRows(), 0);
    EXPECT_EQ(testing::FileBytes(stagingPath).size(),
              12 + 5 * 12 + 12 + 65535 * 12 + 12u); // the directory alone
}

TEST_F(StagingFileWriterTest, FullTableRefusesTheNextRecordAndKeepsTheRest) {
    StagingFileWriter writer(files, stagingPath);
    ASSERT_TRUE(writer.Create());
    const Row body = RowOf(1, 4);
    for (unsigned n = 1; n <= kMaxTableCount; ++n)
        ASSERT_TRUE(writer.Append("J", body.data(), body.size())) << n;
    EXPECT_TRUE(writer.Full("J"));
    EXPECT_FALSE(writer.Append("J", body.data(), body.size()));
    EXPECT_EQ(writer.Count("J"), kMaxTableCount);
    for (unsigned n = 1; n <= StagingFileWriter::kProfileSlots; ++n)
        ASSERT_TRUE(writer.Append("H", kProfile.data(), kProfile.size()));
    EXPECT_FALSE(writer.Append("H", kProfile.data(), kProfile.size()));
    EXPECT_FALSE(writer.Append("A", body.data(), body.size()));
    ASSERT_TRUE(writer.Close());

    CImportFile file(files, random, stagingPath);
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.CheckStructure().empty()); // keys unique over the whole table
    EXPECT_EQ(file.Count("J"), kMaxTableCount);
    EXPECT_EQ(file.Count("H"), StagingFileWriter::kProfileSlots);
}

// Every changing call of a whole write is, in turn, the first a killed process never makes, or
// the one call that fails: the file at the path is then absent or sound, and holds a prefix of
// the rows appended; a failure is reported.
TEST_F(StagingFileWriterTest, KilledOrFailingAtAnyCallLeavesASoundPrefix) {
    constexpr unsigned kRows = 700;
    FaultyFileSystem counting(files);
    ASSERT_TRUE(WriteStatement(counting, kRows));
    const int calls = counting.changingCalls;
    ASSERT_GT(calls, 10);

    for (const bool killed : {true, false}) {
        std::set<int> prefixes;
        for (int call = 1; call <= calls; ++call) {
            SCOPED_TRACE((killed ? "killed before call " : "failing call ") + std::to_string(call));
            files.Remove(stagingPath);
            FaultyFileSystem faulty(files);
            if (killed)
                faulty.killAfterChangingCalls = call - 1;
            else
                faulty.failChangingCall = call;
            EXPECT_FALSE(WriteStatement(faulty, kRows));
            const int rows = CheckedRows();
            EXPECT_LE(rows, static_cast<int>(kRows));
            prefixes.insert(rows);
        }
        // The runs cut part way left files with no row, some rows, and (failing only on the
        // last counters) all of them.
        EXPECT_TRUE(prefixes.count(-1));
        EXPECT_TRUE(prefixes.count(0));
        EXPECT_GE(prefixes.size(), 4u);
    }
}

TEST_F(StagingFileWriterTest, AFileHeldByAnotherOpenerIsNotReplaced) {
    ASSERT_TRUE(WriteStatement(files, 3));
    CImportFile holder(files, random, stagingPath);
    ASSERT_TRUE(holder.Open());
    StagingFileWriter writer(files, stagingPath);
    EXPECT_FALSE(writer.Create());
    EXPECT_EQ(writer.LastError().cause, FileCause::SharingViolation);
    holder.Close();
    EXPECT_EQ(CheckedRows(), 3);
}

TEST_F(StagingFileWriterTest, FailedCreateNamesTheFileAndLeavesNothing) {
    FaultyFileSystem faulty(files);
    faulty.failRename = true;
    StagingFileWriter writer(faulty, stagingPath);
    EXPECT_FALSE(writer.Create());
    EXPECT_EQ(writer.LastError().fileName, "statement.tbs");
    EXPECT_NE(writer.LastError().cause, FileCause::None);
    EXPECT_FALSE(writer.Append("J", kProfile.data(), kProfile.size()));
    EXPECT_FALSE(files.Exists(stagingPath));
    EXPECT_FALSE(files.Exists(stagingPath + "-new"));
}

} // namespace
} // namespace tb
