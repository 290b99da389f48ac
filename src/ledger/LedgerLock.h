// The lock a run holds on its ledger and working copy from the first open to the last byte of
// cleanup, through every close, rename and roll-over in between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tb {

// A lock file lives beside each locked file: path + "-lock". It stays on disk after the run: a
// removed lock file could be locked by one process while another creates and locks a new one.
inline constexpr const char* kLockSuffix = "-lock";

std::string LockPath(const std::string& path);

class LedgerLock {
  public:
    LedgerLock() = default;
    LedgerLock(const LedgerLock&) = delete;
    LedgerLock& operator=(const LedgerLock&) = delete;

    // Locks every path in order (their lock files, not the files themselves, so the lock holds
    // while a file is closed, replaced or renamed). False, holding nothing, when one cannot be
    // locked: FileCause::SharingViolation when another run or tool holds it.
    [[nodiscard]] bool Acquire(FileSystem& files, const std::vector<std::string>& paths);
    void Release() { held_.clear(); }
    bool Held() const { return !held_.empty(); }
    const FileError& LastError() const { return lastError_; }

  private:
    std::vector<std::unique_ptr<File>> held_;
    FileError lastError_;
};

} // namespace tb
