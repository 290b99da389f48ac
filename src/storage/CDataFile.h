// The record file engine: named tables of fixed-size records in one file, addressed by index or key.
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
// Invariants checked by Open (a file breaking them is refused and never written):
//   1. the directory is a chain of headers with NUL-terminated names ending at "Datas";
//   2. every table's slot array lies inside the file, and count <= capacity;
//   3. every slot 1..count points inside the data area.
//
// The engine keeps a validated image of the file in memory; every operation changes the image and
// writes the changed bytes to the file before it returns, so the bytes on disk are always exactly
// those of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Random.h"

namespace tb {

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kSlotSize = 12;
inline constexpr std::size_t kTableNameSize = 8;
inline constexpr unsigned kGrowthStep = 10;
inline constexpr unsigned kMaxTableCount = 65535;
inline constexpr const char* kDataAreaName = "Datas";

struct TableDeclaration {
    const char* name;
    std::uint16_t initialCapacity;
};

// A table header as read from the directory (for dumps and checks).
struct TableInfo {
    std::string name;
    std::uint16_t count = 0;
    std::uint16_t capacity = 0;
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

    unsigned Count(const char* table) const;
    [[nodiscard]] bool Read(unsigned index, const char* table, void* buffer, std::size_t size) const;
    [[nodiscard]] bool Rewrite(unsigned index, const char* table, const void* buffer,
                               std::size_t size);
    // Appends a record at the end of the table; key 0 draws a fresh one.
    [[nodiscard]] bool Insert(const char* table, const void* buffer, std::size_t size,
                              unsigned* newIndex = nullptr, std::uint32_t key = 0);
    [[nodiscard]] bool Delete(unsigned index, const char* table);
    unsigned IndexOfKey(std::uint32_t key, const char* table) const;
    std::uint32_t KeyAt(unsigned index, const char* table) const;
    [[nodiscard]] bool Sort(const char* table, std::size_t size);
    [[nodiscard]] bool GrowTable(const char* table, unsigned n);
    // Closes the file and deletes it.
    bool RemoveFile();
    // Closes the file and renames it.
    bool RenameTo(const std::string& newPath);

    const std::string& Path() const { return path_; }
    const FileError& LastError() const { return lastError_; }
    // The directory in file order, "Datas" last (empty when closed).
    std::vector<TableInfo> Directory() const;
    // Bytes in the data area that no live slot points to.
    std::uint64_t DeadBytes() const;
    // Structural problems of the open file, one line each; empty when sound.
    std::vector<std::string> CheckStructure() const;

protected:
    FileSystem& files() { return files_; }
    RandomSource& random() { return random_; }
    const std::vector<TableDeclaration>& declaration() const { return declaration_; }

private:
    // Implementation state is private to CDataFile.cpp; see there.
    struct Table;
    FileSystem& files_;
    RandomSource& random_;
    std::string path_;
    std::vector<TableDeclaration> declaration_;
    std::vector<std::string> growthOrder_;
    std::unique_ptr<File> file_;
    std::vector<std::uint8_t> image_;
    FileError lastError_;
};

// Text of the fatal message for a file that could not be opened ("K") or created ("H").
std::string FileErrorMessage(const FileError& error, bool creating);

} // namespace tb
