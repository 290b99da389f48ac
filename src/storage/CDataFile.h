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
// always exactly those of the format. A failed write reloads the image from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "storage/RecordFormat.h"
#include "storage/RecordImage.h"

namespace tb {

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
    // Opens the existing file exclusively and validates it. Fails with LastError() filled
    // (FileCause::InvalidFile for a damaged file).
    [[nodiscard]] bool Open();
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Every operation below fails (false or 0) when the file is closed, the table is not in the
    // directory ("Datas" is not a table) or the index lies outside 1..Count.
    unsigned Count(const char* table) const;
    [[nodiscard]] bool Read(unsigned index, const char* table, void* buffer,
                            std::size_t size) const;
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
    // Closes the file and deletes it.
    bool RemoveFile();
    // Closes the file and renames it; the object then refers to newPath.
    bool RenameTo(const std::string& newPath);
    // Renames the open file over newPath (atomically replacing what was there) and keeps it open,
    // so its lock is held throughout; the object then refers to newPath. Refused during a change.
    [[nodiscard]] bool MoveOpenFileOver(const std::string& newPath);

    // A change groups several operations into one: until the outermost CommitChange they change
    // only the records in memory (reads see them); CommitChange then writes them all, and
    // RollbackChange (at any depth; it ends that level) drops the whole change, so the outermost
    // CommitChange restores the records from before and returns false.
    [[nodiscard]] bool BeginChange();
    [[nodiscard]] bool CommitChange();
    void RollbackChange();
    bool InChange() const { return changeDepth_ > 0; }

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
    // Writes the image's pending changes; on failure reloads the image from the file.
    [[nodiscard]] bool Commit();
    void Reload();
    void RestoreSnapshot();
    std::uint32_t DrawKey(int table);

    FileSystem& files_;
    RandomSource& random_;
    std::string path_;
    std::vector<TableDeclaration> declaration_;
    std::vector<std::string> growthOrder_;
    std::unique_ptr<File> file_;
    RecordImage image_;
    FileError lastError_;
    int changeDepth_ = 0;
    bool changeFailed_ = false;
    std::vector<std::uint8_t> snapshot_;
};

// Problems of a record file given as raw bytes, one line each; empty when sound. Open applies the
// same validation, so this also explains why a file was refused.
std::vector<std::string> CheckFileBytes(const std::vector<std::uint8_t>& bytes);

// Where Compact writes the new file: the path with its file name's extension replaced by ".tmp"
// (appended when the name has none).
std::string CompactionTargetPath(const std::string& path);

// Text of the fatal message for a file that could not be opened ("K") or created ("H").
std::string FileErrorMessage(const FileError& error, bool creating);

} // namespace tb
