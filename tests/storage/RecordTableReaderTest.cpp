// Reading one table record by record: the engine's records as the engine reads them, and damaged
// directories or bodies refused.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "StorageTestSupport.h"
#include "storage/CImportFile.h"
#include "storage/RecordTableReader.h"

namespace tb {
namespace {

using testing::BuildFile;
using testing::StorageTest;
using testing::WriteBytes;

// Compares RecordTableReader with the engine on a file the engine wrote, then tries it on a built
// file with single damages. Open judges the directory, while a body is checked only when Read asks
// for it, so a file can open with some of its records unreadable.
class RecordTableReaderTest : public StorageTest {};

TEST_F(RecordTableReaderTest, ReadsTheRecordsTheEngineReads) {
    CImportFile file(files, random, path);
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.Open());
    for (std::uint8_t n = 1; n <= 60; ++n) { // past J's first growth, H and J interleaved
        // J gets 45 records and H 15. Having n at both ends of the body exposes a read from the
        // wrong record or a shifted offset.
        const std::uint8_t body[8] = {n, 1, 2, 3, 4, 5, 6, n};
        ASSERT_TRUE(file.Insert(n % 4 ? "J" : "H", body, sizeof body));
    }
    ASSERT_TRUE(file.Delete(2, "J"));
    const unsigned count = file.Count("J");
    file.Close();

    // The engine keeps the file open while the reader opens the same path, which a second engine
    // could not do.
    ASSERT_TRUE(file.Open());
    RecordTableReader reader(files, path);
    ASSERT_TRUE(reader.Open("J"));
    ASSERT_EQ(reader.Count(), count);
    for (unsigned i = 1; i <= count; ++i) {
        std::uint8_t expected[8], got[8];
        ASSERT_TRUE(file.Read(i, "J", expected, sizeof expected));
        ASSERT_TRUE(reader.Read(i, got, sizeof got));
        EXPECT_EQ(std::vector<std::uint8_t>(got, got + 8),
                  std::vector<std::uint8_t>(expected, expected + 8))
            << i;
    }
    std::uint8_t body[8];
    // The delete left 44 records, so 0 and 45 are the nearest positions outside the range.
    EXPECT_FALSE(reader.Read(0, body, sizeof body));
    EXPECT_FALSE(reader.Read(count + 1, body, sizeof body));
}

TEST_F(RecordTableReaderTest, DamagedFilesAreRefused) {
    // H with 2 of 5 slots used, J with 3 of 50, bodies of 4 bytes.
    const std::vector<std::uint8_t> sound = BuildFile({{"H", 2, 5}, {"J", 3, 50}});
    constexpr std::size_t kJHeader = 12 + 5 * 12;
    struct Case {
        const char* damage;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        const char* table;
        bool opens;
        unsigned readable; // records of J that read
    };
    // The cut at 72 + 40 leaves J's header and 28 bytes of slots, two whole ones and 4 bytes of
    // the third. The name without NUL is H's, yet opening J fails, as H's header comes before J's.
    // Losing the file's last byte costs only J's third record.
    const Case cases[] = {
        {"none", [](auto&) {}, "J", true, 3},
        {"no such table", [](auto&) {}, "A", false, 0},
        {"directory cut in J's slots", [](auto& b) { b.resize(kJHeader + 40); }, "J", false, 0},
        {"J's count above its capacity", [](auto& b) { b[kJHeader + 8] = 51; }, "J", false, 0},
        {"name without NUL", [](auto& b) { std::fill_n(b.begin(), 8, 'H'); }, "J", false, 0},
        {"last body cut short", [](auto& b) { b.resize(b.size() - 1); }, "J", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::vector<std::uint8_t> bytes = sound;
        c.apply(bytes);
        WriteBytes(path, bytes);
        RecordTableReader reader(files, path);
        ASSERT_EQ(reader.Open(c.table), c.opens);
        if (!c.opens) {
            // A table that is not in the directory gives the same cause as a damaged directory.
            EXPECT_EQ(reader.LastError().cause, FileCause::InvalidFile);
            continue;
        }
        unsigned readable = 0;
        std::uint8_t body[4];
        for (unsigned i = 1; i <= reader.Count(); ++i)
            readable += reader.Read(i, body, sizeof body) ? 1 : 0;
        EXPECT_EQ(readable, c.readable);
    }
}

} // namespace
} // namespace tb
