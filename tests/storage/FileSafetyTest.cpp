// Tests of the record file engine on damaged files, at the table size limit and under I/O faults.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/PosixFileSystem.h"
#include "storage/CImportFile.h"
#include "storage/CLedgerFile.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::BuildFile;
using testing::BuiltTable;
using testing::FaultyFileSystem;
using testing::FileBytes;
using testing::ScriptedRandom;
using testing::StorageTest;
using testing::TempDir;
using testing::WriteBytes;

// Drives the record file engine against files it creates, builds or damages, then compares
// results, error causes and raw bytes with what the file should hold. A file whose structure is
// broken must be refused and left byte for byte as it was, while zero or duplicate keys are only
// reported. Damage is aimed at fixed offsets, so SmallFile and the layout constants must change
// together. The last two tests use seeded mutations and failing writes, and reopen the file to see
// that it is still accepted.
bool AnyLineContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

class FileSafety : public StorageTest {};

TEST_F(FileSafety, SecondExclusiveOpenerFailsWithSharingViolation) {
    CLedgerFile first(files, random, path);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(first.Open());
    CLedgerFile second(files, random, path);
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(second.LastError().cause, FileCause::SharingViolation);
    EXPECT_EQ(FileErrorMessage(second.LastError(), false),
              "Unable to open file.: TallyBase.tbk\nError code: K 11");
    // The exclusive hold ends with Close, and the second object can then open the file although it
    // was refused before.
    first.Close();
    EXPECT_TRUE(second.Open());
}

TEST_F(FileSafety, OpenAndCreateFailuresNameTheFileAndCause) {
    CLedgerFile missing(files, random, dir.File("missing.tbk"));
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(FileErrorMessage(missing.LastError(), false),
              "Unable to open file.: missing.tbk\nError code: K 2");
    CLedgerFile nowhere(files, random, dir.File("no folder/new.tbk"));
    EXPECT_FALSE(nowhere.Create());
    // A missing file and a missing folder both give number 2. The second argument picks the
    // letter, K for false and H for true, and the text carries the file name without its folder.
    EXPECT_EQ(FileErrorMessage(nowhere.LastError(), true),
              "Unable to open file.: new.tbk\nError code: H 2");
}

// Base file: H with 2 of 5 slots used, J with 3 of 50, bodies of 4 bytes.
std::vector<std::uint8_t> SmallFile() {
    // The final 5, 5 fill the counters of the closing Datas header, matching the 2 + 3 bodies.
    return BuildFile({{"H", 2, 5}, {"J", 3, 50}}, 5, 5);
}
// Offsets into SmallFile, whose numbers are little-endian. A header takes 12 bytes: name at 0,
// count at 8, capacity at 10. A slot takes 12 as well: body offset at 0, key at 4, size at 8.
constexpr std::size_t kHHeader = 0;
constexpr std::size_t kJHeader = 12 + 5 * 12;
// 72 + 12 + 600 = 684: all 50 slots of J take space, though only 3 are used.
constexpr std::size_t kDatasHeader = kJHeader + 12 + 50 * 12;

TEST_F(FileSafety, DamagedFilesAreRefusedUnwrittenAndExplained) {
    struct Case {
        const char* problem;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // Cutting at 77 leaves 5 bytes of J's header, so the problem is reported at the header's
    // start, 72. Setting the high byte of J's capacity gives 50 + 0x8000 = 32818 slots, more than
    // the file holds. The last three cases move J's first body far out, cut a byte off the final
    // body, and raise the first body's size from 4 to 255.
    const Case cases[] = {
        {"directory ends at byte 0", [](auto& b) { b.clear(); }},
        {"without a \"Datas\" header", [](auto& b) { b.resize(kDatasHeader); }},
        {"directory ends at byte 72", [](auto& b) { b.resize(kJHeader + 5); }},
        {"name without NUL", [](auto& b) { std::fill_n(b.begin() + kJHeader, 8, 'J'); }},
        {"count 6 exceeds capacity 5", [](auto& b) { b[kHHeader + 8] = 6; }},
        {"run past the end of the file", [](auto& b) { b[kJHeader + 11] = 0x80; }},
        {"runs past the data area", [](auto& b) { b[kJHeader + 12 + 3] = 0x10; }},
        {"runs past the data area", [](auto& b) { b.resize(b.size() - 1); }},
        {"runs past the data area", [](auto& b) { b[kJHeader + 12 + 8] = 0xFF; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<std::uint8_t> bytes = SmallFile();
        c.damage(bytes);
        WriteBytes(path, bytes);
        CImportFile staging(files, random, path);
        EXPECT_FALSE(staging.Open());
        EXPECT_EQ(staging.LastError().cause, FileCause::InvalidFile);
        EXPECT_FALSE(staging.IsOpen());
        EXPECT_EQ(FileBytes(path), bytes);
        const std::vector<std::string> problems = CheckFileBytes(bytes);
        EXPECT_TRUE(AnyLineContains(problems, c.problem)) << ::testing::PrintToString(problems);
    }
}

TEST_F(FileSafety, ZeroAndDuplicateKeysAreReportedButTheFileStillOpens) {
    std::vector<std::uint8_t> bytes = SmallFile();
    // Slot 2's key starts at 72 + 12 + 12 + 4 = 100. Writing the low byte is enough because the
    // key's other bytes are already 0.
    const std::size_t jSlots = kJHeader + 12;
    bytes[jSlots + 12 + 4] = 0; // J slot 2: key 0
    bytes[jSlots + 24 + 4] = 1; // J slot 3: key 3 -> 1, as slot 1
    WriteBytes(path, bytes);
    // The undamaged base reports nothing, so both problems below come from the two changed bytes.
    EXPECT_TRUE(CheckFileBytes(SmallFile()).empty());
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Open());
    const std::vector<std::string> problems = staging.CheckStructure();
    EXPECT_EQ(problems, (std::vector<std::string>{"table J slot 2: key 0",
                                                  "table J: key 1 at slots 1 and 3"}));
    std::vector<std::uint8_t> body(4);
    EXPECT_FALSE(staging.Rewrite(2, "J", body.data(), body.size())); // no record without a key
}

TEST_F(FileSafety, TableStopsAt65535RecordsAndGrowthNeverPassesIt) {
    struct Case {
        std::uint16_t count;
        std::uint16_t capacity;
        bool inserted;
        std::uint16_t capacityAfter;
    };
    // A full table grows by 10 slots, cut to the room left below 65535, the most a 16-bit count
    // can hold. With 65534 of 65535 used, the last free slot is taken without growth.
    const Case cases[] = {
        {65535, 65535, false, 65535},
        {65534, 65535, true, 65535},
        {65530, 65530, true, 65535}, // grows by 5, not 10
        {65524, 65524, true, 65534},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<std::uint8_t> bytes =
            BuildFile({{"H", 0, 0}, {"J", c.count, c.capacity}});
        WriteBytes(path, bytes);
        CImportFile staging(files, random, path);
        ASSERT_TRUE(staging.Open());
        const std::uint8_t body[4] = {1, 2, 3, 4};
        EXPECT_EQ(staging.Insert("J", body, sizeof body), c.inserted);
        EXPECT_EQ(staging.Count("J"), c.count + (c.inserted ? 1u : 0u));
        EXPECT_EQ(staging.Directory()[1].capacity, c.capacityAfter);
        // Asks for one slot more than fits: 2 after 65534, 1 after 65535. GrowTable refuses such a
        // request whole, where an insert's own growth is shortened to fit.
        EXPECT_FALSE(staging.GrowTable("J", 65535u - c.capacityAfter + 1));
        if (!c.inserted) {
            EXPECT_EQ(FileBytes(path), bytes);
        }
        EXPECT_TRUE(staging.CheckStructure().empty());
    }
}

TEST_F(FileSafety, DataCountersRunModuloTheirFieldWidth) {
    // J has 50 free slots, so the insert needs no growth and only the Datas counters overflow.
    WriteBytes(path, BuildFile({{"H", 1, 5}, {"J", 0, 50}}, 65535, 65535));
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Open());
    const std::uint8_t body[4] = {};
    ASSERT_TRUE(staging.Insert("J", body, sizeof body));
    EXPECT_EQ(staging.Directory().back().count, 0u);
    EXPECT_EQ(staging.Directory().back().capacity, 0u);
    ASSERT_TRUE(staging.Delete(1, "J"));
    ASSERT_TRUE(staging.Delete(1, "H"));
    // The insert wrapped 65535 to 0; the two deletes step back through 65535 to 65534.
    EXPECT_EQ(staging.Directory().back().count, 65534u);
}

// A few hundred seeded mutations of a valid ledger: nothing crashes, a refused file is never
// written, and an accepted one stays valid through every operation.
TEST_F(FileSafety, RandomCorruptionNeverCrashesOrWritesARefusedFile) {
    std::vector<std::uint8_t> valid;
    {
        CLedgerFile ledger(files, random, path);
        ASSERT_TRUE(ledger.Create());
        ASSERT_TRUE(ledger.Open());
        // Six records go to each table. Those in A begin with h, v, j, x, l, z, so sorting has
        // something to move.
        for (int i = 0; i < 12; ++i) {
            std::uint8_t body[24] = {static_cast<std::uint8_t>('a' + (i * 7) % 26)};
            ASSERT_TRUE(ledger.Insert(i % 2 ? "A" : "J", body, sizeof body));
        }
        ASSERT_TRUE(ledger.Delete(2, "J"));
        ledger.Close();
        valid = FileBytes(path);
    }
    std::mt19937 rng(20040305);
    // Gives 0 to limit - 1. The limit must be at least 1, since 0 - 1 wraps to the largest size_t.
    auto pick = [&](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit - 1)(rng);
    };
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::uint8_t> bytes = valid;
        switch (round % 4) {
        case 0: // flip a few bytes
            // XOR with 1 to 255 changes the byte each time, though two flips at one place can
            // cancel out.
            for (std::size_t n = 1 + pick(4); n > 0; --n)
                bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1 + pick(255));
            break;
        case 1: // truncate
            bytes.resize(pick(bytes.size()));
            break;
        case 2: // a directory byte set to an extreme
            // The limit is SmallFile's directory length, not this ledger's. The byte may already
            // hold the chosen value, which leaves the file valid.
            bytes[pick(kDatasHeader)] = pick(2) ? 0xFF : 0x00;
            break;
        case 3: // garbage appended and one byte flipped
            bytes.insert(bytes.end(), pick(40), 0xA5);
            bytes[pick(bytes.size())] ^= 0x5A;
            break;
        }
        WriteBytes(path, bytes);
        const std::vector<std::string> problems = CheckFileBytes(bytes);
        CLedgerFile ledger(files, random, path);
        if (!ledger.Open()) {
            ++refused;
            EXPECT_EQ(ledger.LastError().cause, FileCause::InvalidFile);
            // This holds one way only: an accepted file may have problems too, such as duplicate
            // keys.
            EXPECT_FALSE(problems.empty());
            ASSERT_EQ(FileBytes(path), bytes);
            continue;
        }
        std::uint8_t buffer[24] = {};
        for (const char* table : {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
            // Runs from 0 to count + 1 to try both positions just outside the valid range. Results
            // are ignored because calls may fail on odd contents; what matters is no crash and a
            // file that opens again.
            for (unsigned i = 0; i <= ledger.Count(table) + 1; ++i) {
                (void)ledger.Read(i, table, buffer, sizeof buffer);
                (void)ledger.IndexOfKey(ledger.KeyAt(i, table), table);
            }
            (void)ledger.Sort(table, sizeof buffer);
            (void)ledger.Insert(table, buffer, sizeof buffer);
            (void)ledger.Delete(1, table);
        }
        (void)ledger.DeadBytes();
        ledger.Close();
        ASSERT_TRUE(ledger.Open()) << ::testing::PrintToString(CheckFileBytes(FileBytes(path)));
    }
    // Each mutation kind gets 100 of the 400 rounds, so one kind alone cannot meet this.
    EXPECT_GT(refused, 100);
}

// A write that fails part way leaves the engine showing exactly what the file holds, and open: a
// growth cut after moving bytes in place is rolled back from the journal (here at the next Open,
// since every write to the file keeps failing), so the file never stays damaged.
TEST_F(FileSafety, FailedWriteLeavesEngineAndFileAgreeing) {
    struct Case {
        int writesAllowed;
    };
    // The growing insert writes the bytes past the old end, the moved rest, then the header.
    const Case cases[] = {{0}, {1}, {2}, {3}, {4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writesAllowed);
        FaultyFileSystem faulty(files);
        CImportFile staging(faulty, random, path);
        ASSERT_TRUE(staging.Create());
        ASSERT_TRUE(staging.Open());
        const std::uint8_t body[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(staging.Insert("H", body, sizeof body));
        // Faults start only after five inserts have filled H, and they hit the record file's path,
        // not the journal's.
        faulty.failWritesTo = path;
        faulty.writesAllowed = c.writesAllowed;
        // The sixth insert grows H; the delete then writes counters, moved slots and header.
        const bool inserted = staging.Insert("H", body, sizeof body);
        // With 0 to 2 writes the insert is cut short; 3 let it through and stop the delete at its
        // first write, 4 at its second. Together they need six, so both cannot succeed.
        const bool deleted = staging.IsOpen() && staging.Delete(1, "H");
        EXPECT_FALSE(inserted && deleted);
        EXPECT_TRUE(staging.IsOpen());
        // Taken from the engine before Close, to compare with what the next Open reads from disk.
        const unsigned count = staging.Count("H");
        staging.Close();
        // Open may have to write old bytes back from the journal, so writes must work again first.
        faulty.failWritesTo.clear();
        ASSERT_TRUE(staging.Open());
        EXPECT_EQ(staging.Count("H"), count);
        EXPECT_EQ(count, inserted ? 6u : 5u);
        EXPECT_TRUE(staging.CheckStructure().empty());
        staging.Close();
    }
}

} // namespace
} // namespace tb
