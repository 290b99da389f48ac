// Tests of the ledger file's name ordering and compaction, and of the import file's sort.
#include "storage/CLedgerFile.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/PosixFileSystem.h"
#include "storage/CImportFile.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using testing::FaultyFileSystem;
using testing::FileBytes;
using testing::ScriptedRandom;
using testing::StorageTest;
using testing::TempDir;

// Checks that sorting orders a ledger's named tables on disk, and that compaction drops dead bytes
// without losing records, keys or their order. Records carry a name and a one-byte tag, so a test
// can tell equal names apart and follow each record to its new index. The compaction fixture
// builds a ledger with deleted records and keeps a snapshot of its contents, against which later
// reads are compared. A file system wrapper injects failures and inspects the ledger on disk
// between the steps of a compaction.
constexpr std::size_t kRecordSize = 24;
constexpr std::size_t kTagAt = 20;

// A named record: the name NUL-terminated at byte 0, a tag past it that ordering never reads.
std::vector<std::uint8_t> Named(const std::string& name, std::uint8_t tag) {
    // The zero fill supplies the name's terminator. Names have to stay below kTagAt bytes, since a
    // 20-byte name would run straight into the tag.
    std::vector<std::uint8_t> body(kRecordSize, 0);
    std::copy(name.begin(), name.end(), body.begin());
    body[kTagAt] = tag;
    return body;
}

// Returns the tags in index order, which after a sort shows where each inserted record went.
std::vector<std::uint8_t> Tags(const CDataFile& file, const char* table) {
    std::vector<std::uint8_t> tags;
    std::vector<std::uint8_t> body(kRecordSize);
    for (unsigned i = 1; i <= file.Count(table); ++i) {
        EXPECT_TRUE(file.Read(i, table, body.data(), body.size()));
        tags.push_back(body[kTagAt]);
    }
    return tags;
}

class LedgerFile : public StorageTest {
  protected:
    void Fill(CDataFile& file, const char* table, const std::vector<std::string>& names) {
        // Tags count from 1 in insertion order, so in a newly created table a record's tag equals
        // its index before sorting.
        std::uint8_t tag = 1;
        for (const std::string& name : names) {
            auto body = Named(name, tag++);
            ASSERT_TRUE(file.Insert(table, body.data(), body.size()));
        }
    }
};

TEST_F(LedgerFile, SortOrdersNamedTablesIgnoringCaseWithTheShellPassesOrderForEqualNames) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::uint8_t> tagsAfter;
    };
    // The last case shows both passes: gap 2 turns the list into mid, alpha, Zeta, Alpha, ZETA
    // (tags 5, 2, 1, 4, 3), and gap 1 then gives 2, 4, 5, 1, 3.
    const Case cases[] = {
        {{}, {}},
        {{"only"}, {1}},
        {{"b", "A", "c", "a"}, {2, 4, 1, 3}},
        // The gap-2 pass carries b(4) ahead of B(1): equal names do not keep insertion order.
        {{"B", "c", "a", "b"}, {3, 4, 1, 2}},
        {{"Zeta", "alpha", "ZETA", "Alpha", "mid"}, {2, 4, 5, 1, 3}},
    };
    for (const char* table : {"A", "B", "C", "D"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(table) + " with " + std::to_string(c.names.size()));
            CLedgerFile ledger(files, random, path);
            ASSERT_TRUE(ledger.Create());
            ASSERT_TRUE(ledger.Open());
            Fill(ledger, table, c.names);
            // Indexed by tag, with entry 0 unused because tags and record indexes start at 1; an
            // empty table still gets that one entry.
            std::vector<std::uint32_t> keyOfTag(c.names.size() + 1);
            for (unsigned i = 1; i <= ledger.Count(table); ++i)
                keyOfTag[i] = ledger.KeyAt(i, table);
            ASSERT_TRUE(ledger.Sort(table, kRecordSize));
            ledger.Close();
            // The order is read from the reopened file, so a sort that only rearranged memory
            // would fail.
            ASSERT_TRUE(ledger.Open());
            EXPECT_EQ(Tags(ledger, table), c.tagsAfter);
            // A record takes its key along when it moves. With tags 3, 4, 1, 2 after the sort,
            // index 1 must hold the key that was at index 3 before.
            for (unsigned i = 1; i <= ledger.Count(table); ++i)
                EXPECT_EQ(ledger.KeyAt(i, table), keyOfTag[c.tagsAfter[i - 1]]);
        }
    }
}

TEST_F(LedgerFile, SortNeverReordersUnnamedTablesOrTheImportFile) {
    CLedgerFile ledger(files, random, path);
    CImportFile staging(files, random, dir.File("staging.tbs"));
    struct Case {
        // A reference to the base class, so ledger and import file run through the same steps
        // while each applies its own ordering.
        CDataFile& file;
        const char* table;
    };
    const Case cases[] = {{ledger, "J"}, {ledger, "G"}, {staging, "H"}, {staging, "J"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(c.file.Create());
        ASSERT_TRUE(c.file.Open());
        Fill(c.file, c.table, {"c", "a", "b", "A"});
        const std::vector<std::uint8_t> before = FileBytes(c.file.Path());
        // Sorting a table without a name order still succeeds; it just leaves every byte of the
        // file as it was.
        ASSERT_TRUE(c.file.Sort(c.table, kRecordSize));
        EXPECT_EQ(FileBytes(c.file.Path()), before);
        c.file.Close();
    }
}

TEST_F(LedgerFile, NamesCompareUpToTheirTerminatorWithinTheRecordSize) {
    CLedgerFile ledger(files, random, path);
    const auto same = Named("Cash", 1);
    const auto other = Named("cASH", 2);
    EXPECT_EQ(ledger.Compare("A", same.data(), other.data(), kRecordSize), 0);
    // In plain byte order "B" comes before "a", so a negative result is possible only when case is
    // ignored.
    EXPECT_LT(ledger.Compare("B", Named("a", 0).data(), Named("B", 0).data(), kRecordSize), 0);
    // When one name is the beginning of the other, the shorter one sorts first.
    EXPECT_GT(ledger.Compare("C", Named("ab", 0).data(), Named("a", 0).data(), kRecordSize), 0);
    // J has no name order, so its records compare as equal whatever bytes they hold.
    EXPECT_EQ(ledger.Compare("J", Named("b", 0).data(), Named("a", 0).data(), kRecordSize), 0);
    // Names without a terminator stop at the record size.
    const std::vector<std::uint8_t> x(4, 'x');
    const std::vector<std::uint8_t> y(4, 'X');
    EXPECT_EQ(ledger.Compare("D", x.data(), y.data(), x.size()), 0);
}

// A ledger with records in every used table, some deleted, so it has dead bytes and grown tables.
class Compaction : public LedgerFile {
  protected:
    struct Row {
        std::uint32_t key;
        std::vector<std::uint8_t> body;
    };
    using Contents = std::map<std::string, std::vector<Row>>;

    void SetUp() override {
        CLedgerFile ledger(files, random, path);
        ASSERT_TRUE(ledger.Create());
        ASSERT_TRUE(ledger.Open());
        // A and J get more records than their initial 5 and 50 slots, and G and H start with none,
        // so these four tables have grown before the compaction.
        const std::map<std::string, unsigned> rows = {{"A", 7}, {"B", 3},  {"C", 2},
                                                      {"D", 1}, {"F", 24}, {"G", 12},
                                                      {"H", 3}, {"I", 1},  {"J", 60}};
        for (const auto& [table, count] : rows) {
            for (unsigned i = 0; i < count; ++i) {
                auto body = Named(table + std::to_string(i), static_cast<std::uint8_t>(i));
                ASSERT_TRUE(ledger.Insert(table.c_str(), body.data(), body.size()));
            }
        }
        // The second deletion at J's index 10 removes the record that was 11th, because the first
        // one moved it down. A is left with 6 records, G with 11 and J with 58.
        for (auto [table, index] : {std::pair{"A", 2u}, {"J", 10u}, {"J", 10u}, {"G", 1u}})
            ASSERT_TRUE(ledger.Delete(index, table));
        ASSERT_EQ(ledger.DeadBytes(), 4 * kRecordSize);
        // The snapshot is taken after the deletions, so it holds exactly the records that a
        // compaction has to keep.
        before = Read(ledger);
    }

    static Contents Read(const CDataFile& file) {
        Contents contents;
        for (const char* table : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
            for (unsigned i = 1; i <= file.Count(table); ++i) {
                std::vector<std::uint8_t> body(kRecordSize);
                EXPECT_TRUE(file.Read(i, table, body.data(), body.size()));
                // A table gets an entry only when it has a record, so the unused E is absent from
                // the map and has to be left out wherever the snapshot is read with at().
                contents[table].push_back({file.KeyAt(i, table), body});
            }
        }
        return contents;
    }

    static void ExpectSame(const Contents& a, const Contents& b) {
        ASSERT_EQ(a.size(), b.size());
        for (const auto& [table, rows] : a) {
            // at() relies on both maps naming the same tables; it throws if one is missing, even
            // when the sizes match.
            const std::vector<Row>& other = b.at(table);
            ASSERT_EQ(rows.size(), other.size()) << table;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].key, other[i].key) << table << " " << i + 1;
                EXPECT_EQ(rows[i].body, other[i].body) << table << " " << i + 1;
            }
        }
    }

    // Takes the headers and slots away from the size of the file on disk. "Datas" adds just its
    // header, because its capacity counts bodies and has no slots behind it.
    std::size_t DataAreaLength(const CDataFile& file) {
        std::size_t directory = 0;
        for (const TableInfo& table : file.Directory())
            directory += 12 + (table.name == "Datas" ? 0 : table.capacity * 12u);
        return FileBytes(path).size() - directory;
    }

    // Fails the test when the ledger is missing or damaged on disk.
    void ExpectSoundLedgerOnDisk(const char* when) {
        ASSERT_TRUE(files.Exists(path)) << when;
        EXPECT_TRUE(CheckFileBytes(FileBytes(path)).empty()) << when;
    }

    Contents before;
};

TEST_F(Compaction, KeepsKeysIndexesAndOrderAndRemovesDeadBytes) {
    FaultyFileSystem watched(files);
    int checks = 0;
    // Runs before each call that reaches the wrapper, so the ledger's path must hold a complete
    // file at every step, including just before the rename.
    watched.beforeEachCall = [&](const char* call) {
        ++checks;
        ExpectSoundLedgerOnDisk(call);
    };
    CLedgerFile ledger(watched, random, path);
    ASSERT_TRUE(ledger.Open());
    const std::size_t oldDataArea = DataAreaLength(ledger);
    ASSERT_TRUE(ledger.Compact());
    // Guards against a hook that hardly ran, in which case the checks inside it would prove
    // nothing.
    EXPECT_GT(checks, 3);
    EXPECT_TRUE(ledger.IsOpen());
    EXPECT_FALSE(files.Exists(dir.File("TallyBase.tmp")));
    ExpectSame(Read(ledger), before);
    EXPECT_EQ(ledger.DeadBytes(), 0u);
    EXPECT_EQ(DataAreaLength(ledger), oldDataArea - 4 * kRecordSize);
    EXPECT_TRUE(ledger.CheckStructure().empty());

    std::map<std::string, std::pair<unsigned, unsigned>> directory;
    for (const TableInfo& table : ledger.Directory())
        directory[table.name] = {table.count, table.capacity};
    const std::map<std::string, std::pair<unsigned, unsigned>> expected = {
        {"A", {6, 11}}, {"B", {3, 8}},    {"C", {2, 7}},        {"D", {1, 6}},
        {"E", {0, 0}},  {"F", {24, 24}},  {"G", {11, 20}},      {"H", {3, 10}},
        {"I", {1, 1}},  {"J", {58, 108}}, {"Datas", {109, 109}}};
    EXPECT_EQ(directory, expected);

    // The lock carried over to the new file.
    CLedgerFile second(files, random, path);
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(second.LastError().cause, FileCause::SharingViolation);
}

TEST_F(Compaction, WritesTheFileThatTheDescribedCopySteps) {
    CLedgerFile ledger(files, random, path);
    // Compact also works on a ledger that is not open, and then leaves it closed as it found it.
    ASSERT_TRUE(ledger.Compact());
    EXPECT_FALSE(ledger.IsOpen());
    const std::vector<std::uint8_t> compacted = FileBytes(path);

    // New file without capacities, tables grown to count + spare, records copied with keys.
    CLedgerFile rebuilt(files, random, dir.File("rebuilt.tbk"));
    ASSERT_TRUE(rebuilt.Create(true));
    ASSERT_TRUE(rebuilt.Open());
    // The tables start without slots, so the amount grown is also the final capacity. G and H are
    // left out because they grow while their records are inserted.
    for (auto [table, capacity] : {std::pair{"A", 6u + 5},
                                   {"B", 3u + 5},
                                   {"C", 2u + 5},
                                   {"D", 1u + 5},
                                   {"F", 24u},
                                   {"I", 1u},
                                   {"J", 58u + 50}})
        ASSERT_TRUE(rebuilt.GrowTable(table, capacity));
    // The order matters for the byte comparison: bodies are laid down in the order of insertion,
    // so G and H have to come last. Passing the old key keeps a new one from being drawn.
    for (const char* table : {"A", "B", "C", "D", "F", "I", "J", "G", "H"}) {
        for (const Row& row : before.at(table))
            ASSERT_TRUE(rebuilt.Insert(table, row.body.data(), row.body.size(), nullptr, row.key));
    }
    rebuilt.Close();
    EXPECT_EQ(FileBytes(dir.File("rebuilt.tbk")), compacted);
}

TEST_F(Compaction, FailureLeavesTheLedgerUntouchedAndRemovesTheTemporary) {
    const std::string target = dir.File("TallyBase.tmp");
    struct Case {
        const char* name;
        std::function<void(FaultyFileSystem&)> inject;
    };
    // Each case breaks a different step of the compaction, from creating the temporary file to
    // renaming it over the ledger.
    const Case cases[] = {
        {"create", [&](FaultyFileSystem& fs) { fs.failCreateOf = target; }},
        {"write", [&](FaultyFileSystem& fs) { fs.failWritesTo = target; }},
        {"sync", [&](FaultyFileSystem& fs) { fs.failSyncOf = target; }},
        {"rename", [&](FaultyFileSystem& fs) { fs.failRename = true; }},
    };
    const std::vector<std::uint8_t> original = FileBytes(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFileSystem faulty(files);
        c.inject(faulty);
        // The ledger's file has to stay whole during a failing compaction as well, not just once
        // it has returned.
        faulty.beforeEachCall = [&](const char* call) { ExpectSoundLedgerOnDisk(call); };
        CLedgerFile ledger(faulty, random, path);
        ASSERT_TRUE(ledger.Open());
        EXPECT_FALSE(ledger.Compact());
        EXPECT_EQ(FileBytes(path), original);
        EXPECT_FALSE(files.Exists(target));
        // The ledger was open before the attempt and has to remain usable, with its old contents
        // and its 4 * 24 = 96 dead bytes.
        EXPECT_TRUE(ledger.IsOpen());
        ExpectSame(Read(ledger), before);
        EXPECT_EQ(ledger.DeadBytes(), 4 * kRecordSize);
    }
}

// E is never used by the program, but a file that has records there does not lose them.
TEST_F(LedgerFile, CompactionKeepsRecordsOfTheUnusedTable) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Create());
    ASSERT_TRUE(ledger.Open());
    Fill(ledger, "E", {"kept", "too"});
    // Read before compacting, so that the comparison below shows the key was carried over and not
    // drawn anew.
    const std::uint32_t key = ledger.KeyAt(2, "E");
    ASSERT_TRUE(ledger.Compact());
    EXPECT_EQ(Tags(ledger, "E"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(ledger.KeyAt(2, "E"), key);
}

TEST(CompactionTarget, ReplacesTheFileNamesExtensionWithTmp) {
    // Only a dot in the last path component starts an extension: "archive.2004.tbk" loses just
    // ".tbk", and the dot in "my.folder" is ignored, so ".tmp" is appended there. The target stays
    // in the ledger's own directory.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/TallyBase.tbk", "/data/TallyBase.tmp"},
        {"/data/archive.2004.tbk", "/data/archive.2004.tmp"},
        {"/my.folder/ledger", "/my.folder/ledger.tmp"},
        {"ledger", "ledger.tmp"},
    };
    for (const auto& [path, target] : cases)
        EXPECT_EQ(CompactionTargetPath(path), target) << path;
}

} // namespace
} // namespace tb
