// The import staging file the bank file readers append to: rows kept byte for byte, growth ahead,
// refusals reported.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ledger/ImportStaging.h"
#include "ledger/Records.h"
#include "storage/CImportFile.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using Row = std::vector<std::uint8_t>;

Row RowOf(unsigned n) {
    Row row(kImportedOperationSize);
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<std::uint8_t>(n * 31 + i);
    return row;
}

class ImportStagingTest : public ::testing::Test {
  protected:
    testing::FakePlatform fake;
    MersenneRandom random{7};
    std::string path = fake.root().File("import.tbs");
    ImportStaging staging{fake.files(), random, path};
};

TEST_F(ImportStagingTest, RowsReadBackAsAppendedAcrossGrowth) {
    ASSERT_TRUE(staging.Create());
    constexpr unsigned kRows = 700; // several growths past the initial 50 slots
    for (unsigned n = 1; n <= kRows; ++n)
        ASSERT_TRUE(staging.Append(RowOf(n).data(), kImportedOperationSize)) << n;
    EXPECT_EQ(staging.Count(), kRows);
    Row row(kImportedOperationSize);
    for (unsigned n : {1u, 50u, 51u, 699u, kRows}) {
        ASSERT_TRUE(staging.Read(n, row.data(), row.size()));
        EXPECT_EQ(row, RowOf(n)) << n;
    }

    // The file on disk is a sound staging file holding the same rows.
    ASSERT_TRUE(staging.Close());
    CImportFile file(fake.files(), random, path);
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.CheckStructure().empty());
    EXPECT_EQ(file.Count(TableName(kOperationTable)), kRows);
    ASSERT_TRUE(file.Read(kRows, TableName(kOperationTable), row.data(), row.size()));
    EXPECT_EQ(row, RowOf(kRows));
}

TEST_F(ImportStagingTest, RemoveDeletesTheFile) {
    ASSERT_TRUE(staging.Create());
    ASSERT_TRUE(staging.Append(RowOf(1).data(), kImportedOperationSize));
    EXPECT_TRUE(staging.Remove());
    EXPECT_FALSE(fake.files().Exists(path));
}

TEST_F(ImportStagingTest, RefusesRowsOfAnotherSizeAndAFileNotCreated) {
    EXPECT_FALSE(staging.Append(RowOf(1).data(), kImportedOperationSize));
    ASSERT_TRUE(staging.Create());
    EXPECT_FALSE(staging.Append(RowOf(1).data(), kImportedOperationSize - 1));
    EXPECT_EQ(staging.Count(), 0u);
}

} // namespace
} // namespace tb
