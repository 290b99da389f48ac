// The record file engine: named tables of fixed-size records in one file, addressed by index or
// key.
//
// File layout (all integers little-endian):
//
//   directory   one block per declared table, in declaration order:
//                 table header (12 bytes) then `capacity` slot entries (12 bytes each)
//   "Datas"     the data-area header (12 bytes), always last, no slots after it
//   data area   record bodies, back to back, in insertion order
//
//   table header            slot entry
//   offset width field      offset width field
//   0      8     name       0      4     offset  (bytes from the start of the data area)
//   8      2     count      4      4     key     (non-zero, unique in the table)
//   10     2     capacity   8      4     size    (informational)
//
// For "Datas", count = live records in all tables, capacity = bodies appended since creation or
// compaction. Deleting a record removes its slot only; its body stays as dead bytes until Compact.
//
// Invariants. Open refuses a file breaking 1-4 (FileCause::InvalidFile) and never writes to it;
// CheckStructure and CheckFileBytes also report 5:
//   1. the directory is a chain of headers with NUL-terminated names ending at "Datas";
//   2. every table's slot array lies inside the file;
//   3. count <= capacity <= 65,535 (the u16 field), and no operation wraps a table's count;
//   4. every slot 1..count points at a body {offset, size} inside the data area;
//   5. keys of slots 1..count are non-zero and unique within their table (reported only: keys
//      drawn without a uniqueness check may collide in older files, which must still open).
// The "Datas" counters span all tables and run modulo 2^16; nothing reads them.
//
// New slots made by a growth keep the bytes the file held at their place before the tail moved:
// the start of the old tail, or zeros where the file was extended past its old end.
//
// The engine keeps a validated image of the file in memory (RecordImage); every operation changes
// the image and writes the changed bytes to the file before it returns, so the bytes on disk are
// always exactly those of the format.
//
// Changes. Every write goes through the rollback journal (RollbackJournal.h): the old bytes go to
// path + "-journal", the new bytes to the file, then the journal is deleted. An operation outside
// a change is a change of its own; BeginChange/CommitChange group several operations into one
// all-or-nothing change, written at the outermost CommitChange. Open rolls back a journal left by
// a change that never finished, so the file on disk is always the state before or after a whole
// change. The rules of a change:
//   1. between BeginChange and the outermost CommitChange, operations change only the image (reads
//      see the new state) and nothing is written;
//   2. a failed commit puts the file back from the journal and the image back to the state at
//      BeginChange, and returns false with LastError() filled;
//   3. nested BeginChange only counts depth; RollbackChange at any depth restores the image at
//      once and fails the whole change: until the outermost level ends, operations and inner
//      commits are refused, and the outermost CommitChange returns false without writing;
//   4. Create, Compact and RenameTo are refused inside a change; Close (and the destructor) drops
//      it, writing nothing;
//   5. when putting a file back from its journal fails too, the journal stays on disk and the image
//      shows the state before the change; the rollback is run again before the next change (which
//      is refused while it keeps failing) or by the next Open.
//
// Syncing (SyncPolicy). The order of the writes alone keeps a killed process from leaving a
// half-written file (OrderOnly). A power cut also needs the journal and its folder synced before
// the file is written, and the file synced before the journal is deleted (Durable).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "storage/RecordFormat.h"
#include "storage/RecordImage.h"
#include "storage/RollbackJournal.h"

namespace tb {

// What a committed change waits for; see the file comment.
enum class SyncPolicy {
    OrderOnly, // survives a killed process
    Durable,   // also survives a power cut: fsync of journal, folder and file
};

// How Open holds the file's bytes; see Open.
enum class ImageLoading {
    Copy,             // read into memory at once
    ViewUntilChanged, // held read-only the quickest way the system allows, copied when changed
};

struct TableDeclaration {
    const char* name;
    std::uint16_t initialCapacity;
};

class CDataFile {
  public:
    CDataFile(FileSystem& files, RandomSource& random, std::string path,
              std::vector<TableDeclaration> declaration, std::vector<std::string> growthOrder);
    virtual ~CDataFile();
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    // Record ordering used by Sort: negative, zero or positive like a string comparison.
    virtual int Compare(const char* table, const void* a, const void* b, std::size_t size) const;

    // Creates or truncates the file with every table empty; then, unless skipped, grows the tables
    // to their initial capacities. Leaves the file closed. Fails with LastError() filled.
    [[nodiscard]] bool Create(bool skipInitialCapacities = false);
    // Opens the existing file exclusively, rolls back a journal left by an unfinished change (a
    // torn journal is deleted: the file was never touched) and validates the file. Fails with
    // LastError() filled: FileCause::InvalidFile for a damaged file; for a journal that cannot be
    // read or rolled back, the journal's cause (FileCause::AccessDenied when writing back failed)
    // and the journal's name. The engine has no read-only open, so a half-written file is never
    // read. ViewUntilChanged holds the file's bytes in a read-only view (File::ViewWhole: a copy in
    // large pages, or a mapping of the system's cache) until the first change copies them into the
    // image's own buffer: for a short reader such as a report, since a program outside Tallybook
    // that cut a mapped file while it is viewed would stop the process.
    [[nodiscard]] bool Open(ImageLoading loading = ImageLoading::Copy);
    // Closes the file; a change in progress is dropped without writing.
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // Whether the bytes are still read in place from the file (opened with ViewUntilChanged and
    // not changed since).
    bool ViewsFile() const { return image_.ReadsFileView(); }
    // Forces the open file's bytes to stable storage, whatever the SyncPolicy: before a file
    // built elsewhere is renamed into place. Fails with LastError() filled.
    [[nodiscard]] bool Sync();

    // Every operation below fails (false or 0) when the file is closed, the table is not in the
    // directory ("Datas" is not a table) or the index lies outside 1..Count.
    unsigned Count(const char* table) const;
    [[nodiscard]] bool Read(unsigned index, const char* table, void* buffer,
                            std::size_t size) const;
    // Calls visit(index, key, body) for each record 1..Count whose size bytes lie inside the file,
    // in index order, with the table looked up once; a visit returning false stops the walk. The
    // body pointer is valid during the call only and need not be aligned.
    template <typename Visit>
    void ForEachBody(const char* table, std::size_t size, Visit&& visit) const {
        if (IsOpen())
            image_.ForEachBody(image_.Find(table), size, std::forward<Visit>(visit));
    }
    [[nodiscard]] bool Rewrite(unsigned index, const char* table, const void* buffer,
                               std::size_t size);
    // Appends a record at the end of the table, growing it by 10 slots when full; key 0 draws a
    // fresh key not yet in the table. Refuses (writing nothing) a table at 65,535 records.
    [[nodiscard]] bool Insert(const char* table, const void* buffer, std::size_t size,
                              unsigned* newIndex = nullptr, std::uint32_t key = 0);
    [[nodiscard]] bool Delete(unsigned index, const char* table);
    unsigned IndexOfKey(std::uint32_t key, const char* table) const;
    std::uint32_t KeyAt(unsigned index, const char* table) const;
    [[nodiscard]] bool Sort(const char* table, std::size_t size);
    // Adds n slots to the table's slot array, moving everything after it; refuses to pass 65,535.
    [[nodiscard]] bool GrowTable(const char* table, unsigned n);
    // Closes the file and deletes it (and a journal left beside it).
    bool RemoveFile();
    // Closes the file and renames it; the object then refers to newPath. A journal beside the file
    // is rolled back first, so it is never left behind. Refused inside a change.
    bool RenameTo(const std::string& newPath);
    // Renames the open file over newPath (atomically replacing what was there) and keeps it open,
    // so its lock is held throughout; the object then refers to newPath. Refused during a change.
    [[nodiscard]] bool MoveOpenFileOver(const std::string& newPath);

    // Groups the following operations into one atomic change (see the file comment).
    [[nodiscard]] bool BeginChange();
    // At the outermost level, writes the change through the journal; false when the change failed
    // or was rolled back, the file and the image then being as at BeginChange.
    [[nodiscard]] bool CommitChange();
    // Restores the image to the state at the outermost BeginChange and fails the whole change.
    void RollbackChange();
    bool InChange() const { return changeDepth_ > 0; }

    void SetSyncPolicy(SyncPolicy policy) { syncPolicy_ = policy; }
    SyncPolicy GetSyncPolicy() const { return syncPolicy_; }

    const std::string& Path() const { return path_; }
    const FileError& LastError() const { return lastError_; }
    // The directory in file order, "Datas" last (empty when closed).
    std::vector<TableInfo> Directory() const;
    // Bytes in the data area that no live slot points to.
    std::uint64_t DeadBytes() const;
    // Problems of the open file against invariants 1-5, one line each; empty when sound.
    std::vector<std::string> CheckStructure() const;

  protected:
    // How Compact builds the new file: tables grown to these capacities in this order, then the
    // live records copied table by table in copyOrder with their keys.
    struct CompactionPlan {
        std::vector<std::pair<std::string, unsigned>> capacities;
        std::vector<std::string> copyOrder;
    };
    // Writes the compacted file at CompactionTargetPath(Path()), fsyncs it and renames it over the
    // file; on failure the file is untouched and the temporary removed. Keeps the open state.
    [[nodiscard]] bool CompactWith(const CompactionPlan& plan);

    FileSystem& files() { return files_; }
    RandomSource& random() { return random_; }
    const std::vector<TableDeclaration>& declaration() const { return declaration_; }

  private:
    std::vector<std::string> TableNames() const;
    // Runs one image mutation: alone as a change of its own, or as part of the open change.
    template <typename Mutation> bool Apply(Mutation mutate);
    // Writes the image's pending changes through the journal and ends the undo log; on failure
    // puts the file and the image back.
    [[nodiscard]] bool WriteChange();
    [[nodiscard]] bool WriteJournal(RollbackJournal& journal);
    // Puts the file back after a failed write; when that fails, leaves the journal for later.
    void RestoreAfterFailedWrite(const RollbackJournal& journal);
    // Rolls back a journal found beside the file: true when none is left hot.
    [[nodiscard]] bool RecoverJournal(File& file);
    // Before a new change: reruns a rollback that failed earlier.
    [[nodiscard]] bool SettleJournal();
    // Removes a journal beside the file; false (LastError() filled) when one stays.
    [[nodiscard]] bool RemoveStaleJournal();
    void FailWith(FileCause cause, const std::string& path);
    std::uint32_t DrawKey(int table);

    FileSystem& files_;
    RandomSource& random_;
    std::string path_;
    std::vector<TableDeclaration> declaration_;
    std::vector<std::string> growthOrder_;
    std::unique_ptr<File> file_;
    RecordImage image_;
    FileError lastError_;
    SyncPolicy syncPolicy_ = SyncPolicy::OrderOnly;
    unsigned changeDepth_ = 0;
    bool changeFailed_ = false;
    // A failed write's rollback failed as well: the journal on disk is hot.
    bool journalHot_ = false;
};

// Problems of a record file given as raw bytes, one line each; empty when sound. Open applies the
// same validation, so this also explains why a file was refused.
std::vector<std::string> CheckFileBytes(std::span<const std::uint8_t> bytes);

// Where Compact writes the new file: the path with its file name's extension replaced by ".tmp"
// (appended when the name has none).
std::string CompactionTargetPath(const std::string& path);

// Text of the fatal message for a file that could not be opened ("K") or created ("H").
std::string FileErrorMessage(const FileError& error, bool creating);

} // namespace tb
