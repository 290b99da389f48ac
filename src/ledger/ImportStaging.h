// An import staging file as the bank file readers use it: create, append staged rows, read, remove.
#pragma once

#include <cstddef>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "storage/CImportFile.h"

namespace tb {

// Size of one staged row of table J (an imported operation with its type and mode hints).
inline constexpr std::size_t kImportedOperationSize = 228;

class ImportStaging {
  public:
    ImportStaging(FileSystem& files, RandomSource& random, std::string path);

    // Creates the staging file (replacing one left at the path) and keeps it open.
    [[nodiscard]] bool Create();
    // Appends one staged row to table J. Fails when the file is not open, the size is not a
    // staged row's, the table is full (65,535 rows) or the write failed.
    [[nodiscard]] bool Append(const void* row, std::size_t size);
    [[nodiscard]] bool Read(unsigned index, void* row, std::size_t size) const;
    unsigned Count() const;
    // Writes the rows appended since the last write (rows are written a few thousand at a time).
    [[nodiscard]] bool Flush();
    // Writes what is pending and closes the file, leaving it for the import run that reads it.
    [[nodiscard]] bool Close();
    // Closes and deletes the file.
    bool Remove();

    const std::string& Path() const { return file_.Path(); }
    const FileError& LastError() const { return file_.LastError(); }

  private:
    CImportFile file_;
    unsigned capacity_ = 0; // slots of table J, known from Create on
    unsigned pending_ = 0;  // rows appended and not yet written
};

} // namespace tb
