// The file services on POSIX: open + flock for exclusive access, pread/pwrite, fsync, rename.
#pragma once

#include "platform/FileSystem.h"

namespace tb {

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<File> Open(const std::string& path, OpenMode mode, FileError* error) override;
    bool Exists(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool CreateFolder(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;
    bool SyncFolderOf(const std::string& path) override;
};

} // namespace tb
