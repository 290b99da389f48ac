// One table of a record file read record by record, without loading the file into memory: how a
// staging file's rows are shown however many it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace tb {

class RecordTableReader {
  public:
    RecordTableReader(FileSystem& files, std::string path);

    // Opens the file for reading and finds the table: the directory up to it and on to "Datas"
    // must be a chain of headers with NUL-terminated names, counts within capacities and slot
    // arrays inside the file. Fails with LastError() filled (FileCause::InvalidFile for a
    // damaged directory or a table it does not hold).
    [[nodiscard]] bool Open(const char* table);
    unsigned Count() const { return count_; }
    // Reads size bytes of record index (1..Count()); false when the body lies outside the data
    // area or the read fails.
    [[nodiscard]] bool Read(unsigned index, void* buffer, std::size_t size);

    const FileError& LastError() const { return lastError_; }

  private:
    [[nodiscard]] bool Fail(FileCause cause);

    FileSystem& files_;
    std::string path_;
    std::unique_ptr<File> file_;
    std::uint64_t slotsAt_ = 0;
    std::uint64_t dataStart_ = 0;
    std::uint64_t dataLength_ = 0;
    unsigned count_ = 0;
    FileError lastError_;
};

} // namespace tb
