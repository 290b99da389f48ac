// Tests of the record file engine's format and operations on ledger and import files.
#include "storage/CDataFile.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/PosixFileSystem.h"
#include "storage/CImportFile.h"
#include "storage/CLedgerFile.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::BuildFile;
using testing::FileBytes;
using testing::PutHeader;
using testing::PutName;
using testing::PutSlot;
using testing::ScriptedRandom;
using testing::StorageTest;
using testing::TempDir;
using testing::WriteBytes;

using DirectoryRow = std::tuple<std::string, unsigned, unsigned>;

// Checks the record file engine through its ledger and import variants, comparing both the results
// of calls and the exact bytes on disk. A file is a run of tables, each a 12-byte header followed
// by 12 bytes per slot of capacity, and then the "Datas" header and the record bodies. Records are
// numbered from 1 within their table. Create leaves the file closed, so the tests call Open before
// they insert or read. The helpers turn the directory and the bodies into values that can be
// compared.
std::vector<DirectoryRow> Rows(const CDataFile& file) {
    std::vector<DirectoryRow> rows;
    for (const TableInfo& table : file.Directory())
        rows.emplace_back(table.name, table.count, table.capacity);
    return rows;
}

// Gives 0 for an unknown table as well as for one without slots, so a misspelt name looks like an
// empty table.
unsigned CapacityOf(const CDataFile& file, const std::string& table) {
    for (const TableInfo& info : file.Directory()) {
        if (info.name == table)
            return info.capacity;
    }
    return 0;
}

// A body of size bytes: text, then a counting pattern so every byte is checked.
std::vector<std::uint8_t> Body(const std::string& text, std::size_t size = 16) {
    std::vector<std::uint8_t> body(size);
    // The pattern follows the byte's position in the body, not the end of the text: after "r11"
    // the next byte is 0x83. The cast wraps from position 128 on, where 0x80 + 128 becomes 0.
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : 0x80 + i);
    return body;
}

// A failed read is recorded as a test failure, yet the buffer is still returned, so the caller
// goes on and its comparison may fail too.
std::vector<std::uint8_t> ReadBody(const CDataFile& file, const char* table, unsigned index,
                                   std::size_t size = 16) {
    std::vector<std::uint8_t> body(size);
    EXPECT_TRUE(file.Read(index, table, body.data(), size)) << table << " " << index;
    return body;
}

class DataFile : public StorageTest {};

TEST_F(DataFile, FreshLedgerDirectoryHasInitialCapacitiesAndNothingAfter) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Create());
    EXPECT_FALSE(ledger.IsOpen());
    ASSERT_TRUE(ledger.Open());
    // The rows stand in disk order. The slots below are 50 + 5 + 10 + 30 + 12 + 24 + 1 = 132; E, G
    // and H begin with none, so their first insert has to grow them.
    const std::vector<DirectoryRow> expected = {
        {"J", 0, 50}, {"A", 0, 5}, {"B", 0, 10}, {"C", 0, 30}, {"D", 0, 12},   {"E", 0, 0},
        {"F", 0, 24}, {"G", 0, 0}, {"H", 0, 0},  {"I", 0, 1},  {"Datas", 0, 0}};
    EXPECT_EQ(Rows(ledger), expected);
    // 11 headers and 132 slots, no data area.
    EXPECT_EQ(FileBytes(path).size(), 11u * 12 + 132u * 12);
    EXPECT_TRUE(ledger.CheckStructure().empty());
}

TEST_F(DataFile, CreateWithoutInitialCapacitiesWritesOnlyHeaders) {
    CLedgerFile ledger(files, random, path);
    // Passing true leaves out the initial capacities, so even J, which otherwise starts with 50
    // slots, starts with 0 and the file is 11 * 12 = 132 bytes.
    ASSERT_TRUE(ledger.Create(true));
    std::vector<std::uint8_t> expected;
    for (const char* name : {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I", "Datas"})
        PutHeader(expected, name, 0, 0);
    EXPECT_EQ(FileBytes(path), expected);
}

// The whole import file written out by hand: H grows by 5 over the J and "Datas" headers (which
// its first new slots keep) and past the old end (zeros); J then grows by 50 over "Datas".
TEST_F(DataFile, ImportFileBytesMatchHandWrittenLayout) {
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Create());
    ASSERT_TRUE(staging.Open());
    const std::vector<std::uint8_t> body = {0xDE, 0xAD, 0xBE, 0xEF};
    unsigned index = 0;
    // The explicit key makes the slot bytes predictable; without one, Insert draws the key from
    // the random source.
    ASSERT_TRUE(staging.Insert("H", body.data(), body.size(), &index, 0x11223344));
    EXPECT_EQ(index, 1u);

    // The offsets follow from the capacities: H's header and 5 slots end at 12 + 60 = 72, J's
    // header and 50 slots end at 72 + 12 + 600 = 684, and the "Datas" header puts the first body
    // at 696.
    std::vector<std::uint8_t> expected;
    PutHeader(expected, "H", 1, 5);      // byte 0
    PutSlot(expected, 0, 0x11223344, 4); // 12: H slot 1, the new record
    PutHeader(expected, "Datas", 0, 0);  // 24: H slot 2, old "Datas" header bytes
    expected.resize(72, 0);              // 36: H slots 3-5, past the old end
    PutHeader(expected, "J", 0, 50);     // 72
    PutHeader(expected, "Datas", 0, 0);  // 84: J slot 1, old "Datas" header bytes
    expected.resize(684, 0);             // 96: J slots 2-50, past the old end
    PutHeader(expected, "Datas", 1, 1);  // 684
    expected.insert(expected.end(), body.begin(), body.end()); // 696: data area
    EXPECT_EQ(FileBytes(path), expected);
}

// Fills each table one record past its capacity, which forces one growth per table: J takes 51
// inserts for its 50 slots, while E takes a single insert because it starts with none.
TEST_F(DataFile, GrowthByTenKeepsEveryRecordOfEveryTableReadable) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Create());
    ASSERT_TRUE(ledger.Open());
    struct Stored {
        const char* table;
        unsigned index;
        std::uint32_t key;
        std::vector<std::uint8_t> body;
    };
    // Collects records across the tables instead of per table, so each check also rereads the
    // tables and bodies that the latest growth moved.
    std::vector<Stored> stored;
    auto checkAll = [&](const CDataFile& file) {
        for (const Stored& record : stored) {
            EXPECT_EQ(file.KeyAt(record.index, record.table), record.key) << record.table;
            EXPECT_EQ(ReadBody(file, record.table, record.index), record.body);
        }
    };
    // Growing a table moves every table declared after it and the data area.
    for (const char* table : {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
        // Read before the inserts, because the last of them changes it and the loop bound and the
        // later check both need the old value.
        const unsigned capacity = CapacityOf(ledger, table);
        for (unsigned i = 1; i <= capacity + 1; ++i) {
            auto body = Body(std::string(table) + std::to_string(i));
            unsigned index = 0;
            ASSERT_TRUE(ledger.Insert(table, body.data(), body.size(), &index));
            EXPECT_EQ(index, i);
            // The key was drawn at random, so it is read back here to have something to compare
            // after later growths.
            stored.push_back({table, i, ledger.KeyAt(i, table), body});
        }
        EXPECT_EQ(CapacityOf(ledger, table), capacity + kGrowthStep) << table;
        checkAll(ledger);
    }
    EXPECT_TRUE(ledger.CheckStructure().empty());
    ledger.Close();
    // Reopening shows that the moved tables are right in the file too, not just in the image held
    // in memory.
    ASSERT_TRUE(ledger.Open());
    checkAll(ledger);
}

TEST_F(DataFile, DeleteShiftsLaterSlotsDownAndLeavesTheOldLastSlotBytes) {
    struct Case {
        unsigned deleted;
        std::vector<std::uint32_t> keysAfter;
    };
    // The cases delete from the middle, the front and the end. Deleting record 2 of keys 11 to 15
    // leaves 11, 13, 14, 15, so the records after it each move down by one index.
    const Case cases[] = {{2, {11, 13, 14, 15}}, {1, {12, 13, 14, 15}}, {5, {11, 12, 13, 14}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        CImportFile staging(files, random, path);
        ASSERT_TRUE(staging.Create());
        ASSERT_TRUE(staging.Open());
        for (std::uint32_t key = 11; key <= 15; ++key) {
            auto body = Body("r" + std::to_string(key));
            ASSERT_TRUE(staging.Insert("J", body.data(), body.size(), nullptr, key));
        }
        const std::vector<std::uint8_t> before = FileBytes(path);
        // Taken before the delete, since afterwards the same index belongs to the next record or
        // to none.
        const std::uint32_t deletedKey = staging.KeyAt(c.deleted, "J");
        ASSERT_TRUE(staging.Delete(c.deleted, "J"));

        std::vector<std::uint32_t> keys;
        for (unsigned i = 1; i <= staging.Count("J"); ++i) {
            keys.push_back(staging.KeyAt(i, "J"));
            // Each body was built from its key, so this proves that a shifted slot still leads to
            // its own body.
            EXPECT_EQ(ReadBody(staging, "J", i), Body("r" + std::to_string(keys.back())));
        }
        EXPECT_EQ(keys, c.keysAfter);
        EXPECT_EQ(staging.IndexOfKey(deletedKey, "J"), 0u);
        EXPECT_EQ(std::get<1>(Rows(staging).back()), 4u); // "Datas" count
        // The deleted 16-byte body stays in the data area and is counted as dead; the file keeps
        // its size, as the byte comparison below requires.
        EXPECT_EQ(staging.DeadBytes(), 16u);

        // Only the two headers and the slots from the deleted one up to the old last changed.
        const std::vector<std::uint8_t> after = FileBytes(path);
        ASSERT_EQ(after.size(), before.size());
        // H's header and its 5 slots put J's header at byte 72, J's first slot at 84 and the
        // "Datas" header at 684. Deleting record 2 may change bytes 96 to 131. Deleting record 5
        // makes firstMoved and oldLast both 132, so no slot byte may change.
        const std::size_t jHeader = 12 + 5 * 12;
        const std::size_t firstMoved = jHeader + 12 + (c.deleted - 1) * 12;
        const std::size_t oldLast = jHeader + 12 + 4 * 12;
        const std::size_t datas = jHeader + 12 + 50 * 12;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // The headers are left out of the comparison because the record counts of J and
            // "Datas" change there.
            const bool header =
                (i >= jHeader && i < jHeader + 12) || (i >= datas && i < datas + 12);
            const bool moved = i >= firstMoved && i < oldLast;
            if (!header && !moved) {
                ASSERT_EQ(after[i], before[i]) << "byte " << i;
            }
        }
    }
}

TEST_F(DataFile, OutOfRangeRequestsFailAndWriteNothing) {
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Create());
    ASSERT_TRUE(staging.Open());
    auto body = Body("x");
    // Three 16-byte bodies make a data area of 48 bytes. Record 3 starts at 32, so a 17-byte read
    // or rewrite there would end at 49.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(staging.Insert("J", body.data(), body.size()));
    const std::vector<std::uint8_t> before = FileBytes(path);
    std::vector<std::uint8_t> buffer(16);
    EXPECT_FALSE(staging.Read(0, "J", buffer.data(), 16));
    EXPECT_FALSE(staging.Read(4, "J", buffer.data(), 16));
    EXPECT_FALSE(staging.Read(1, "Z", buffer.data(), 16));
    EXPECT_FALSE(staging.Read(3, "J", buffer.data(), 17)); // past the end of the data area
    EXPECT_FALSE(staging.Rewrite(4, "J", buffer.data(), 16));
    EXPECT_FALSE(staging.Rewrite(3, "J", buffer.data(), 17));
    EXPECT_FALSE(staging.Delete(0, "J"));
    EXPECT_FALSE(staging.Delete(4, "J"));
    // H has slots but no records, so the limit for an index is the record count and not the
    // capacity.
    EXPECT_FALSE(staging.Delete(1, "H"));
    EXPECT_FALSE(staging.Insert("Z", body.data(), body.size()));
    // "Datas" appears in the directory but is no record table for callers: inserting and growing
    // are refused, and Count gives 0 for it although three bodies are stored.
    EXPECT_FALSE(staging.Insert("Datas", body.data(), body.size()));
    EXPECT_FALSE(staging.Sort("Z", 16));
    EXPECT_FALSE(staging.GrowTable("Datas", 1));
    // Zero means "none" both as a key and as an index, so looking up key 0 finds nothing and a
    // missing record has key 0.
    EXPECT_EQ(staging.KeyAt(4, "J"), 0u);
    EXPECT_EQ(staging.KeyAt(0, "J"), 0u);
    EXPECT_EQ(staging.IndexOfKey(0, "J"), 0u);
    EXPECT_EQ(staging.Count("Z"), 0u);
    EXPECT_EQ(staging.Count("Datas"), 0u);
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(DataFile, RecordBytesRoundTripThroughInsertRewriteAndReopen) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Create());
    ASSERT_TRUE(ledger.Open());
    // Holds each of the 256 byte values once, from 255 down to 0, so a value changed on the way to
    // the file and back would show up.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
    auto other = Body("other", 256);
    ASSERT_TRUE(ledger.Insert("J", all.data(), all.size()));
    ASSERT_TRUE(ledger.Insert("J", other.data(), other.size()));
    EXPECT_EQ(ReadBody(ledger, "J", 1, 256), all);
    // The reversed copy runs from 0 up to 255 and so differs from the stored body at every
    // position.
    std::vector<std::uint8_t> changed(all.rbegin(), all.rend());
    ASSERT_TRUE(ledger.Rewrite(1, "J", changed.data(), changed.size()));
    ledger.Close();
    ASSERT_TRUE(ledger.Open());
    EXPECT_EQ(ReadBody(ledger, "J", 1, 256), changed);
    EXPECT_EQ(ReadBody(ledger, "J", 2, 256), other);
    // A rewrite of the same size replaces the body in place, so nothing is left behind as dead
    // bytes.
    EXPECT_EQ(ledger.DeadBytes(), 0u);
}

// A report reads the file in place; the first change must copy it, so the change reaches the file
// exactly as from a copied image and a rolled-back change leaves nothing behind.
TEST_F(DataFile, FileViewedInPlaceReadsAndChangesLikeACopy) {
    const auto first = Body("first", 64);
    const auto second = Body("second", 64);
    {
        // The inner block destroys this ledger, which releases the file before the second one
        // opens it; a ledger that is still open makes another Open fail with a sharing violation.
        CLedgerFile ledger(files, random, path);
        ASSERT_TRUE(ledger.Create());
        ASSERT_TRUE(ledger.Open());
        ASSERT_TRUE(ledger.Insert("J", first.data(), first.size()));
        ASSERT_TRUE(ledger.Insert("J", second.data(), second.size()));
    }
    const std::vector<std::uint8_t> before = FileBytes(path);

    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Open(ImageLoading::ViewUntilChanged));
    EXPECT_TRUE(ledger.ViewsFile());
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> walked;
    // Returning true continues the walk. Bodies are copied out so that they can be compared after
    // it has ended.
    ledger.ForEachBody("J", 64, [&](unsigned index, std::uint32_t key, const std::uint8_t* body) {
        EXPECT_EQ(key, ledger.KeyAt(index, "J"));
        walked.emplace_back(key, std::vector<std::uint8_t>(body, body + 64));
        return true;
    });
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[0].second, first);
    EXPECT_EQ(walked[1].second, second);

    // A rolled-back change restores the image and writes nothing.
    const auto changed = Body("changed", 64);
    // Both edits belong to one change, so a single rollback has to undo the rewrite of record 1
    // and the deletion of record 2 together.
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Rewrite(1, "J", changed.data(), changed.size()));
    ASSERT_TRUE(ledger.Delete(2, "J"));
    ledger.RollbackChange();
    // The rollback has already ended the change, so there is nothing to commit and the call
    // reports false.
    EXPECT_FALSE(ledger.CommitChange());
    EXPECT_EQ(ReadBody(ledger, "J", 1, 64), first);
    EXPECT_EQ(ReadBody(ledger, "J", 2, 64), second);
    EXPECT_EQ(FileBytes(path), before);

    // A change made without BeginChange stands on its own; after it the ledger works on its own
    // copy and ViewsFile turns false.
    ASSERT_TRUE(ledger.Rewrite(2, "J", changed.data(), changed.size()));
    EXPECT_FALSE(ledger.ViewsFile());
    ASSERT_TRUE(ledger.Insert("J", first.data(), first.size()));
    ledger.Close();
    ASSERT_TRUE(ledger.Open());
    EXPECT_EQ(ReadBody(ledger, "J", 1, 64), first);
    EXPECT_EQ(ReadBody(ledger, "J", 2, 64), changed);
    // The insert lands at index 3 because the rollback brought record 2 back.
    EXPECT_EQ(ReadBody(ledger, "J", 3, 64), first);
    EXPECT_TRUE(ledger.CheckStructure().empty());
}

TEST_F(DataFile, DrawnKeysSkipZeroAndKeysAlreadyInTheTable) {
    // The draws are used up in this order: J skips 0 and takes 7, J rejects 7 and takes 9, H skips
    // 0 and takes 7, J takes 7 after the delete, and J rejects 7 and takes 11.
    ScriptedRandom scripted({0, 7, 7, 9, 0, 7, 7, 7, 11});
    CImportFile staging(files, scripted, path);
    ASSERT_TRUE(staging.Create());
    ASSERT_TRUE(staging.Open());
    auto body = Body("k");
    auto insert = [&](const char* table) {
        unsigned index = 0;
        EXPECT_TRUE(staging.Insert(table, body.data(), body.size(), &index));
        return staging.KeyAt(index, table);
    };
    EXPECT_EQ(insert("J"), 7u);
    EXPECT_EQ(insert("J"), 9u);
    EXPECT_EQ(insert("H"), 7u); // keys are unique per table only
    ASSERT_TRUE(staging.Delete(1, "J"));
    EXPECT_EQ(insert("J"), 7u); // free again once its record is deleted
    EXPECT_EQ(insert("J"), 11u);
    // Deleting record 1 moved key 9 to index 1; the later inserts of 7 and 11 then took indexes 2
    // and 3.
    EXPECT_EQ(staging.IndexOfKey(9, "J"), 1u);
    EXPECT_EQ(staging.IndexOfKey(11, "J"), 3u);
}

// With two slots sharing a key (possible in files whose keys were drawn unchecked), Rewrite
// changes the record asked for, not the first one with that key.
TEST_F(DataFile, RewriteWithDuplicateKeysChangesTheRecordAtTheIndex) {
    std::vector<std::uint8_t> bytes = BuildFile({{"H", 0, 0}, {"J", 2, 2}});
    // The H header, the J header and J's first slot fill 36 bytes, and the key begins 4 bytes into
    // a slot with its low byte first, so this is byte 40.
    const std::size_t secondKey = 12 + 12 + 12 + 4;
    bytes[secondKey] = 1; // slot 2 key 2 -> 1
    WriteBytes(path, bytes);
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Open());
    // The shared key is reported by the structure check but does not keep the file from being
    // opened and changed.
    EXPECT_FALSE(staging.CheckStructure().empty());
    const std::vector<std::uint8_t> body = {9, 9, 9, 9};
    ASSERT_TRUE(staging.Rewrite(2, "J", body.data(), body.size()));
    // A rewrite that looked the record up by key would have found slot 1 first and changed this
    // body instead.
    EXPECT_EQ(ReadBody(staging, "J", 1, 4), std::vector<std::uint8_t>({1, 1, 1, 1}));
    EXPECT_EQ(ReadBody(staging, "J", 2, 4), body);
}

TEST_F(DataFile, RemoveAndRenameCloseTheFileFirst) {
    CImportFile staging(files, random, path);
    ASSERT_TRUE(staging.Create());
    ASSERT_TRUE(staging.Open());
    const std::string renamed = dir.File("moved.tbs");
    ASSERT_TRUE(staging.RenameTo(renamed));
    EXPECT_FALSE(staging.IsOpen());
    EXPECT_FALSE(files.Exists(path));
    // The object took over the new path when it was renamed, so Open needs no argument to find the
    // moved file.
    ASSERT_TRUE(staging.Open());
    EXPECT_EQ(staging.Path(), renamed);
    ASSERT_TRUE(staging.RemoveFile());
    EXPECT_FALSE(staging.IsOpen());
    EXPECT_FALSE(files.Exists(renamed));
}

} // namespace
} // namespace tb
