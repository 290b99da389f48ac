// The import staging files of one bank file as the readers fill them: created fresh, each with
// the import profile in table H, the staged rows appended to table J, continuing into a further
// staging file whenever one holds all the rows a table can.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ledger/Records.h"
#include "platform/FileSystem.h"
#include "storage/StagingFileWriter.h"

namespace tb {

// Size of one staged row of table J (an imported operation with its type and mode hints).
inline constexpr std::size_t kImportedOperationSize = 228;

// The path of the nth staging file (n from 1) of the bank file whose first staging file is
// first: first itself, then "statement (2).tbs", "statement (3).tbs", ... beside it.
std::string StagingFilePath(const std::string& first, unsigned n);

class ImportStaging {
  public:
    // first: the path of the bank file's (first) staging file.
    ImportStaging(FileSystem& files, std::string first);

    // Creates the first staging file (replacing one left at its path) holding the profile, and
    // keeps it open. Fails with LastError() filled.
    [[nodiscard]] bool Create(const ImportProfileRecord& profile);
    // Appends one staged row. When the open file's table is full, closes it and goes on in the
    // next staging file whose name is free, with its own copy of the profile (a file of another
    // bank file is never replaced). Fails when nothing is open, the size is not a staged row's or
    // a write failed (LastError() filled; the reading must stop).
    [[nodiscard]] bool Append(const void* row, std::size_t size);
    // Rows appended to all the files.
    unsigned Count() const { return count_; }
    // Writes what is pending and closes the open file, leaving the files for the import run.
    [[nodiscard]] bool Close();
    // Closes and deletes every staging file written.
    bool Remove();

    // The staging files written, in the order of the rows.
    const std::vector<std::string>& Paths() const { return paths_; }
    const FileError& LastError() const { return lastError_; }

  private:
    [[nodiscard]] bool Start(const std::string& path);

    FileSystem& files_;
    std::string first_;
    ImportProfileRecord profile_{};
    std::unique_ptr<StagingFileWriter> writer_;
    std::vector<std::string> paths_;
    unsigned count_ = 0;
    FileError lastError_;
};

} // namespace tb
