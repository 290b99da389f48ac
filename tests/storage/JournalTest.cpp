// Tests of the rollback journal and of changes: every failed or killed write leaves the whole old
// or the whole new file, hot journals are rolled back, torn ones ignored.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "StorageTestSupport.h"
#include "storage/CLedgerFile.h"
#include "storage/RollbackJournal.h"

namespace tb {
namespace {

using testing::FaultyFileSystem;
using testing::FileBytes;
using testing::StorageTest;
using testing::WriteBytes;

constexpr std::size_t kRecordSize = 16;

std::vector<std::uint8_t> Named(const std::string& name) {
    std::vector<std::uint8_t> body(kRecordSize, 0);
    std::copy(name.begin(), name.end(), body.begin());
    body.back() = static_cast<std::uint8_t>(name.size());
    return body;
}

// What the engine shows: every table's count and capacity, every record's key and body.
using Shown = std::vector<
    std::tuple<std::string, unsigned, unsigned, std::uint32_t, std::vector<std::uint8_t>>>;
Shown Show(const CDataFile& file) {
    Shown shown;
    for (const TableInfo& table : file.Directory()) {
        shown.emplace_back(table.name, table.count, table.capacity, 0, std::vector<std::uint8_t>{});
        if (table.name == kDataAreaName)
            continue;
        for (unsigned i = 1; i <= table.count; ++i) {
            std::vector<std::uint8_t> body(kRecordSize);
            EXPECT_TRUE(file.Read(i, table.name.c_str(), body.data(), body.size()));
            shown.emplace_back(table.name, i, 0, file.KeyAt(i, table.name.c_str()), body);
        }
    }
    return shown;
}

// A change touching three tables: a rewrite, inserts that grow A past its 5 slots (moving every
// byte after A's slots, data area included), a sort, a delete and an appended operation.
bool RunChange(CDataFile& ledger) {
    return ledger.BeginChange() && ledger.Rewrite(1, "J", Named("rewritten").data(), kRecordSize) &&
           ledger.Insert("A", Named("echo").data(), kRecordSize) &&
           ledger.Insert("A", Named("Aardvark").data(), kRecordSize) &&
           ledger.Sort("A", kRecordSize) && ledger.Delete(2, "J") &&
           ledger.Insert("J", Named("appended").data(), kRecordSize) && ledger.CommitChange();
}

class Journal : public StorageTest {
  protected:
    // A ledger with four accounts (A full at 4 of 5 after one more) and three operations.
    void SetUp() override {
        CLedgerFile ledger(files, random, path);
        ASSERT_TRUE(ledger.Create());
        ASSERT_TRUE(ledger.Open());
        for (const char* name : {"delta", "bravo", "charlie", "alpha"})
            ASSERT_TRUE(ledger.Insert("A", Named(name).data(), kRecordSize));
        for (const char* memo : {"first", "second", "third"})
            ASSERT_TRUE(ledger.Insert("J", Named(memo).data(), kRecordSize));
        oldShown = Show(ledger);
        ledger.Close();
        oldBytes = FileBytes(path);
        // The state after the change, made once without faults on a copy.
        const std::string copy = dir.File("expected.tbk");
        WriteBytes(copy, oldBytes);
        random = testing::ScriptedRandom();
        CLedgerFile expected(files, random, copy);
        ASSERT_TRUE(expected.Open());
        ASSERT_TRUE(RunChange(expected));
        newShown = Show(expected);
        expected.Close();
        newBytes = FileBytes(copy);
        ASSERT_GT(newBytes.size(), oldBytes.size());
    }

    // Puts the old file back and restarts the keys, so every run of the change draws the same.
    void Restart() {
        WriteBytes(path, oldBytes);
        random = testing::ScriptedRandom();
    }

    // The state a fresh engine finds on disk (rolling back any journal), and that no journal stays.
    std::vector<std::uint8_t> BytesAfterReopen() {
        CLedgerFile reopened(files, random, path);
        EXPECT_TRUE(reopened.Open()) << static_cast<int>(reopened.LastError().cause);
        EXPECT_TRUE(reopened.CheckStructure().empty());
        reopened.Close();
        EXPECT_FALSE(files.Exists(JournalPath(path)));
        return FileBytes(path);
    }

    // Runs the change in a process killed after `calls` changing calls: what it wrote stays.
    void RunChangeKilledAfter(int calls, SyncPolicy policy = SyncPolicy::OrderOnly) {
        Restart();
        FaultyFileSystem faulty(files);
        CLedgerFile ledger(faulty, random, path);
        ASSERT_TRUE(ledger.Open());
        ledger.SetSyncPolicy(policy);
        faulty.killAfterChangingCalls = calls;
        (void)RunChange(ledger);
    }

    // The changing calls of one fault-free run of the change.
    std::vector<std::string> CleanTrace(SyncPolicy policy) {
        Restart();
        FaultyFileSystem faulty(files);
        CLedgerFile ledger(faulty, random, path);
        EXPECT_TRUE(ledger.Open());
        ledger.SetSyncPolicy(policy);
        EXPECT_TRUE(RunChange(ledger));
        ledger.Close();
        EXPECT_EQ(FileBytes(path), newBytes);
        Restart();
        return faulty.trace;
    }

    std::vector<std::uint8_t> oldBytes, newBytes;
    Shown oldShown, newShown;
};

const std::string kJournalName = "TallyBase.tbk-journal";

TEST_F(Journal, ChangeWritesInJournalOrder) {
    const std::vector<std::string> durable = CleanTrace(SyncPolicy::Durable);
    ASSERT_GE(durable.size(), 6u);
    EXPECT_EQ(durable[0], "Create " + kJournalName);
    EXPECT_EQ(durable[1], "WriteAt " + kJournalName);
    EXPECT_EQ(durable[2], "Sync " + kJournalName);
    EXPECT_EQ(durable[3], "SyncFolderOf " + kJournalName);
    EXPECT_EQ(durable[durable.size() - 2], "Sync TallyBase.tbk");
    EXPECT_EQ(durable.back(), "Remove " + kJournalName);
    for (std::size_t i = 4; i + 2 < durable.size(); ++i)
        EXPECT_EQ(durable[i], "WriteAt TallyBase.tbk");

    const std::vector<std::string> orderOnly = CleanTrace(SyncPolicy::OrderOnly);
    for (const std::string& call : orderOnly)
        EXPECT_EQ(call.find("Sync"), std::string::npos) << call;
    EXPECT_EQ(orderOnly.back(), "Remove " + kJournalName);
}

// Every changing call of the change fails in turn: the commit reports it, the engine shows the old
// state and the disk holds it.
TEST_F(Journal, FailureAtAnyCallLeavesTheOldStateInMemoryAndOnDisk) {
    for (SyncPolicy policy : {SyncPolicy::OrderOnly, SyncPolicy::Durable}) {
        const std::vector<std::string> trace = CleanTrace(policy);
        for (int n = 1; n <= static_cast<int>(trace.size()); ++n) {
            SCOPED_TRACE(trace[n - 1] + " (call " + std::to_string(n) + ")");
            Restart();
            FaultyFileSystem faulty(files);
            CLedgerFile ledger(faulty, random, path);
            ASSERT_TRUE(ledger.Open());
            ledger.SetSyncPolicy(policy);
            faulty.failChangingCall = faulty.changingCalls + n;
            EXPECT_FALSE(RunChange(ledger));
            EXPECT_NE(ledger.LastError().cause, FileCause::None);
            EXPECT_FALSE(ledger.InChange());
            EXPECT_EQ(Show(ledger), oldShown);
            EXPECT_EQ(FileBytes(path), oldBytes);
            ledger.Close();
            EXPECT_EQ(BytesAfterReopen(), oldBytes);
        }
    }
}

// A run killed after each changing call keeps what it wrote; a fresh engine then finds the old
// state until the journal's deletion, the new one after.
TEST_F(Journal, KilledRunIsRolledBackOnOpenUntilTheJournalIsDeleted) {
    for (SyncPolicy policy : {SyncPolicy::OrderOnly, SyncPolicy::Durable}) {
        const std::vector<std::string> trace = CleanTrace(policy);
        for (int n = 0; n <= static_cast<int>(trace.size()); ++n) {
            SCOPED_TRACE("killed after " + std::to_string(n) + " calls of " +
                         std::to_string(trace.size()));
            RunChangeKilledAfter(n, policy);
            const bool committed = n == static_cast<int>(trace.size());
            // Once created, the journal stays (empty, torn or hot) until the commit deletes it.
            EXPECT_EQ(files.Exists(JournalPath(path)), n >= 1 && !committed);
            EXPECT_EQ(BytesAfterReopen(), committed ? newBytes : oldBytes);
        }
    }
}

// A power cut after each changing call, with the disk at its worst: every write to the record file
// reached it, but of the journal only what was synced, and its name only once its folder was
// synced; a deleted journal comes back unless its folder was synced after. Durable still finds
// the old or the new state; OrderOnly does not, which is why it only claims to survive a kill.
TEST_F(Journal, DurableChangeSurvivesAPowerCutAtAnyCall) {
    auto lastBefore = [](const std::vector<std::string>& trace, int n, const std::string& call) {
        int found = 0;
        for (int i = 1; i <= n; ++i)
            found = trace[i - 1] == call ? i : found;
        return found;
    };
    for (SyncPolicy policy : {SyncPolicy::Durable, SyncPolicy::OrderOnly}) {
        const std::vector<std::string> trace = CleanTrace(policy);
        int halfWritten = 0;
        for (int n = 0; n <= static_cast<int>(trace.size()); ++n) {
            SCOPED_TRACE("power cut after " + std::to_string(n) + " calls");
            const int created = lastBefore(trace, n, "Create " + kJournalName);
            const int named = lastBefore(trace, n, "SyncFolderOf " + kJournalName);
            const int synced = lastBefore(trace, n, "Sync " + kJournalName);
            std::vector<std::uint8_t> journal;
            if (synced > 0) {
                RunChangeKilledAfter(synced, policy);
                journal = FileBytes(JournalPath(path));
            }
            RunChangeKilledAfter(n, policy);
            if (created > 0 && named > created)
                WriteBytes(JournalPath(path), journal);
            else
                files.Remove(JournalPath(path));
            CLedgerFile reopened(files, random, path);
            const bool opened = reopened.Open();
            reopened.Close();
            const std::vector<std::uint8_t> found = FileBytes(path);
            if (!opened || (found != oldBytes && found != newBytes))
                ++halfWritten;
        }
        if (policy == SyncPolicy::Durable)
            EXPECT_EQ(halfWritten, 0);
        else
            EXPECT_GT(halfWritten, 0);
    }
}

// A journal cut short or damaged is torn: it is deleted and the file, here in its new state, kept.
TEST_F(Journal, TornJournalIsIgnoredAndRemoved) {
    // The valid journal of the change, as a killed run leaves it just before the file writes.
    RunChangeKilledAfter(2);
    const std::vector<std::uint8_t> journal = FileBytes(JournalPath(path));
    ASSERT_GT(journal.size(), kJournalHeaderSize);
    struct Case {
        const char* damage;
        std::vector<std::uint8_t> bytes;
    };
    auto cut = [&](std::size_t size) {
        return std::vector<std::uint8_t>(journal.begin(),
                                         journal.begin() + static_cast<std::ptrdiff_t>(size));
    };
    auto flipped = [&](std::size_t at) {
        std::vector<std::uint8_t> bytes = journal;
        bytes[at] ^= 0x40;
        return bytes;
    };
    std::vector<std::uint8_t> longer = journal;
    longer.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"half a header", cut(kJournalHeaderSize / 2)},
        {"header only", cut(kJournalHeaderSize)},
        {"last byte missing", cut(journal.size() - 1)},
        {"one byte more", longer},
        {"magic", flipped(0)},
        {"original length", flipped(8)},
        {"entry count", flipped(16)},
        {"an old byte", flipped(journal.size() - 1)},
    };
    // The same journal intact beside the new file rolls it back: the damage is what is tested.
    WriteBytes(path, newBytes);
    WriteBytes(JournalPath(path), journal);
    EXPECT_EQ(BytesAfterReopen(), oldBytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        WriteBytes(path, newBytes);
        WriteBytes(JournalPath(path), c.bytes);
        EXPECT_EQ(BytesAfterReopen(), newBytes);
    }
}

TEST_F(Journal, RolledBackChangeLeavesFileAndEngineUntouched) {
    FaultyFileSystem faulty(files);
    CLedgerFile ledger(faulty, random, path);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Insert("A", Named("echo").data(), kRecordSize));
    ASSERT_TRUE(ledger.Insert("A", Named("foxtrot").data(), kRecordSize)); // grows A
    ASSERT_TRUE(ledger.Delete(1, "J"));
    // Reads see the change; nothing has reached the disk.
    EXPECT_EQ(ledger.Count("A"), 6u);
    EXPECT_EQ(ledger.Count("J"), 2u);
    EXPECT_TRUE(faulty.trace.empty());
    ledger.RollbackChange();
    EXPECT_FALSE(ledger.InChange());
    EXPECT_EQ(Show(ledger), oldShown);
    EXPECT_TRUE(faulty.trace.empty());
    EXPECT_EQ(FileBytes(path), oldBytes);
    // The engine goes on from the old state, keys included.
    ASSERT_TRUE(ledger.Insert("A", Named("golf").data(), kRecordSize));
    EXPECT_EQ(ledger.Count("A"), 5u);
    EXPECT_TRUE(ledger.CheckStructure().empty());
}

TEST_F(Journal, GrowthAcrossAFailedChangeRestoresTheOldLength) {
    FaultyFileSystem faulty(files);
    CLedgerFile ledger(faulty, random, path);
    ASSERT_TRUE(ledger.Open());
    faulty.failWritesTo = path;
    // The first write, the new body past the old end, lands; the next fails.
    faulty.writesAllowed = 1;
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Insert("A", Named("echo").data(), kRecordSize));
    ASSERT_TRUE(ledger.Insert("A", Named("foxtrot").data(), kRecordSize));
    EXPECT_FALSE(ledger.CommitChange());
    EXPECT_EQ(FileBytes(path).size(), oldBytes.size());
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_EQ(Show(ledger), oldShown);
    EXPECT_FALSE(files.Exists(JournalPath(path)));
}

// Nested changes: only the outermost commit writes; a rollback at any depth fails the whole
// change, restores the image at once and refuses further operations until the change ends.
TEST_F(Journal, NestedChangesCommitAtTheOutermostLevelAndFailAsAWhole) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Delete(1, "J"));
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Delete(1, "J"));
    EXPECT_TRUE(ledger.CommitChange()); // inner: nothing written yet
    EXPECT_TRUE(ledger.InChange());
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_TRUE(ledger.CommitChange());
    EXPECT_FALSE(ledger.InChange());
    EXPECT_EQ(ledger.Count("J"), 1u);
    ledger.Close();
    ASSERT_TRUE(ledger.Open());
    EXPECT_EQ(ledger.Count("J"), 1u);
    const Shown committed = Show(ledger);
    const std::vector<std::uint8_t> committedBytes = FileBytes(path);

    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Insert("J", Named("outer").data(), kRecordSize));
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Insert("J", Named("inner").data(), kRecordSize));
    ledger.RollbackChange();
    EXPECT_TRUE(ledger.InChange());
    EXPECT_EQ(Show(ledger), committed); // the outer insert is undone too
    EXPECT_FALSE(ledger.Insert("J", Named("refused").data(), kRecordSize));
    EXPECT_FALSE(ledger.BeginChange() && ledger.CommitChange());
    EXPECT_FALSE(ledger.CommitChange());
    EXPECT_FALSE(ledger.InChange());
    EXPECT_EQ(Show(ledger), committed);
    EXPECT_EQ(FileBytes(path), committedBytes);
    // The next change starts afresh.
    EXPECT_TRUE(ledger.Insert("J", Named("after").data(), kRecordSize));
    EXPECT_EQ(ledger.Count("J"), 2u);
}

TEST_F(Journal, FileWideOperationsAreRefusedInsideAChangeAndCloseDropsIt) {
    CLedgerFile ledger(files, random, path);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(ledger.BeginChange());
    ASSERT_TRUE(ledger.Delete(1, "J"));
    EXPECT_FALSE(ledger.Compact());
    EXPECT_FALSE(ledger.Create());
    EXPECT_FALSE(ledger.RenameTo(dir.File("moved.tbk")));
    EXPECT_TRUE(ledger.IsOpen());
    EXPECT_EQ(ledger.Count("J"), 2u);
    ledger.Close();
    EXPECT_FALSE(ledger.InChange());
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_FALSE(files.Exists(dir.File("moved.tbk")));
}

// A hot journal left by a killed run: each file-wide operation rolls it back or removes it and
// leaves no journal at either path.
TEST_F(Journal, CreateCompactAndRenameLeaveNoStaleJournal) {
    const std::string moved = dir.File("moved.tbk");
    struct Case {
        const char* operation;
        std::function<bool(CLedgerFile&)> run;
        std::string resultPath;
        unsigned operationsAfter; // count of J found at resultPath
    };
    const Case cases[] = {
        {"Create", [](CLedgerFile& l) { return l.Create(); }, path, 0},
        {"Compact", [](CLedgerFile& l) { return l.Compact(); }, path, 3},
        {"RenameTo", [&](CLedgerFile& l) { return l.RenameTo(moved); }, moved, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        files.Remove(moved);
        RunChangeKilledAfter(4); // the journal and two writes of the file
        ASSERT_TRUE(files.Exists(JournalPath(path)));
        CLedgerFile ledger(files, random, path);
        ASSERT_TRUE(c.run(ledger));
        EXPECT_FALSE(files.Exists(JournalPath(path)));
        EXPECT_FALSE(files.Exists(JournalPath(moved)));
        CLedgerFile result(files, random, c.resultPath);
        ASSERT_TRUE(result.Open());
        EXPECT_TRUE(result.CheckStructure().empty());
        EXPECT_EQ(result.Count("J"), c.operationsAfter);
        EXPECT_EQ(result.Count("A"), c.operationsAfter == 0 ? 0u : 4u);
    }
}

// A hot journal that cannot be written back makes Open refuse, naming the journal, and leaves
// everything for a later Open that can write.
TEST_F(Journal, OpenRefusesAFileWhoseJournalCannotBeRolledBack) {
    RunChangeKilledAfter(5);
    const std::vector<std::uint8_t> halfWritten = FileBytes(path);
    ASSERT_NE(halfWritten, oldBytes);
    ASSERT_NE(halfWritten, newBytes);
    FaultyFileSystem readOnly(files);
    readOnly.killAfterChangingCalls = 0;
    CLedgerFile ledger(readOnly, random, path);
    EXPECT_FALSE(ledger.Open());
    EXPECT_FALSE(ledger.IsOpen());
    EXPECT_EQ(ledger.LastError().cause, FileCause::AccessDenied);
    EXPECT_EQ(ledger.LastError().fileName, kJournalName);
    EXPECT_EQ(FileBytes(path), halfWritten);
    EXPECT_TRUE(files.Exists(JournalPath(path)));
    EXPECT_EQ(BytesAfterReopen(), oldBytes);
}

// When the write fails and so does the rollback, the engine shows the old state, refuses changes
// while the journal stays hot, and rolls it back before the next change once it can.
TEST_F(Journal, FailedRollbackIsRetriedBeforeTheNextChange) {
    FaultyFileSystem faulty(files);
    CLedgerFile ledger(faulty, random, path);
    ASSERT_TRUE(ledger.Open());
    faulty.failWritesTo = path;
    faulty.writesAllowed = 2; // the new body and the data counters land, then every write fails
    EXPECT_FALSE(RunChange(ledger));
    EXPECT_EQ(Show(ledger), oldShown);
    EXPECT_TRUE(files.Exists(JournalPath(path)));
    EXPECT_FALSE(ledger.Delete(1, "J"));
    EXPECT_FALSE(ledger.BeginChange());
    faulty.failWritesTo.clear();
    ASSERT_TRUE(ledger.Delete(1, "J"));
    EXPECT_FALSE(files.Exists(JournalPath(path)));
    ledger.Close();
    ASSERT_TRUE(ledger.Open());
    EXPECT_EQ(ledger.Count("J"), 2u);
    EXPECT_EQ(ledger.Count("A"), 4u);
    EXPECT_TRUE(ledger.CheckStructure().empty());
}

} // namespace
} // namespace tb
