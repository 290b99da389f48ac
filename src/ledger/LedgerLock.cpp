// Lock files beside the ledger and its working copy, held through an exclusive open.
#include "ledger/LedgerLock.h"

namespace tb {

std::string LockPath(const std::string& path) {
    return path + kLockSuffix;
}

bool LedgerLock::Acquire(FileSystem& files, const std::vector<std::string>& paths) {
    Release();
    for (const std::string& path : paths) {
        // An exclusive create opens an existing lock file without cutting it, once it is ours.
        std::unique_ptr<File> lock =
            files.Open(LockPath(path), OpenMode::CreateExclusive, &lastError_);
        if (!lock) {
            Release();
            return false;
        }
        held_.push_back(std::move(lock));
    }
    lastError_ = {};
    return true;
}

} // namespace tb
