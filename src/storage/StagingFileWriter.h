// An import staging file written in one pass, front to back, without holding the file in memory.
//
// A staging file is created fresh and filled once, so it needs none of the engine's growth or
// journal: the writer reserves each table's whole slot array up front (H: the import file's 5
// slots, J: all 65,535 a table can hold), appends the bodies to the data area through a buffer,
// fills the slots in place and writes the counts last. The empty directory is written beside the
// path and renamed over it, so at every moment the file at the path is a valid staging file; a
// process killed while filling it leaves fewer records, never a count claiming a record whose
// slot or body is missing. The file opens with CImportFile like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "storage/RecordFormat.h"

namespace tb {

class StagingFileWriter {
  public:
    // Slots reserved per table: the import file's initial capacity for its profile table, and
    // the most a table can hold for the staged records.
    static constexpr unsigned kProfileSlots = 5;
    static constexpr unsigned kStagedSlots = kMaxTableCount;

    StagingFileWriter(FileSystem& files, std::string path);
    // Flushes and closes an open file; a failure there is lost, so callers Close() themselves.
    ~StagingFileWriter();
    StagingFileWriter(const StagingFileWriter&) = delete;
    StagingFileWriter& operator=(const StagingFileWriter&) = delete;

    // Writes an empty staging file (replacing one at the path, unless another opener holds it)
    // and keeps it open, exclusively.
    // Fails with LastError() filled; nothing is then left at the path's side.
    [[nodiscard]] bool Create();
    // Appends a record to table "H" or "J" under the next key (1, 2, ...); it reaches the file by
    // the next Flush (at the latest when the buffer fills). Fails when the file is not open, the
    // table is unknown or full, the data area would pass 32-bit offsets, or a write failed.
    [[nodiscard]] bool Append(const char* table, const void* body, std::size_t size);
    // Records appended to the table (written or pending); 0 for an unknown table.
    unsigned Count(const char* table) const;
    bool Full(const char* table) const;
    // Writes the pending bodies, then their slots, then the counts. After a failed write nothing
    // more is written (LastError() filled) and the file keeps the records of the last flush.
    [[nodiscard]] bool Flush();
    // Flushes and closes; false when any write failed.
    [[nodiscard]] bool Close();
    bool IsOpen() const { return file_ != nullptr; }

    const std::string& Path() const { return path_; }
    const FileError& LastError() const { return lastError_; }

  private:
    struct Table {
        const char* name;
        unsigned capacity;
        std::uint64_t headerAt; // file position of the table's header
        unsigned count = 0;     // records appended
        unsigned written = 0;   // records whose count is on disk
        std::vector<std::uint8_t> pendingSlots;
    };

    Table* Find(const char* table);
    const Table* Find(const char* table) const;
    [[nodiscard]] bool WriteHeader(std::uint64_t at, const char* name, unsigned count,
                                   unsigned capacity);
    [[nodiscard]] bool Fail(FileCause cause);

    FileSystem& files_;
    std::string path_;
    std::unique_ptr<File> file_;
    std::vector<Table> tables_;
    std::uint64_t dataStart_ = 0;   // file position of the first body
    std::uint64_t dataLength_ = 0;  // bytes appended to the data area (written or pending)
    std::uint64_t dataWritten_ = 0; // bytes of the data area on disk
    std::vector<std::uint8_t> pendingBodies_;
    bool failed_ = false;
    FileError lastError_;
};

} // namespace tb
