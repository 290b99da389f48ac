// The fault-injecting file system of the tests.
#include "support/FaultyFileSystem.h"

namespace tb::testing {

namespace {

// Passes file system calls on to an inner one and makes chosen ones fail. Open wraps each file it
// gets in a FaultyFile, which holds a reference to the FaultyFileSystem, so that object must
// outlive its files. Writes, truncations and syncs are counted together with exclusive creates,
// removes, renames and folder syncs. Change decides on each of these, and a refusal returns before
// the inner call, so the disk stays as it was.
class FaultyFile final : public File {
  public:
    FaultyFile(FaultyFileSystem& owner, std::unique_ptr<File> inner, std::string path)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}
    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) override {
        owner_.Hook("ReadAt");
        return inner_->ReadAt(offset, buffer, size);
    }
    bool WriteAt(std::uint64_t offset, const void* buffer, std::size_t size) override {
        owner_.Hook("WriteAt");
        if (!owner_.Change("WriteAt", path_))
            return false;
        // Writes to other paths leave writesAllowed alone. With 2, two writes to failWritesTo pass
        // and the third fails.
        if (path_ == owner_.failWritesTo && owner_.writesAllowed-- <= 0)
            return false;
        return inner_->WriteAt(offset, buffer, size);
    }
    std::uint64_t Length() override { return inner_->Length(); }
    bool Truncate(std::uint64_t length) override {
        return owner_.Change("Truncate", path_) && inner_->Truncate(length);
    }
    bool Sync() override {
        owner_.Hook("Sync");
        if (!owner_.Change("Sync", path_))
            return false;
        return path_ == owner_.failSyncOf ? false : inner_->Sync();
    }

  private:
    FaultyFileSystem& owner_;
    std::unique_ptr<File> inner_;
    std::string path_;
};

} // namespace

std::unique_ptr<File> FaultyFileSystem::Open(const std::string& path, OpenMode mode,
                                             FileError* error) {
    Hook("Open");
    // Opening in another mode is not counted as a change. A refusal by Change reports HardwareIo,
    // while failCreateOf reports AccessDenied.
    if (mode == OpenMode::CreateExclusive && !Change("Create", path)) {
        if (error)
            *error = {FileCause::HardwareIo, path};
        return nullptr;
    }
    if (mode == OpenMode::CreateExclusive && path == failCreateOf) {
        if (error)
            *error = {FileCause::AccessDenied, path};
        return nullptr;
    }
    std::unique_ptr<File> file = inner_.Open(path, mode, error);
    if (!file)
        return nullptr;
    return std::make_unique<FaultyFile>(*this, std::move(file), path);
}

bool FaultyFileSystem::Exists(const std::string& path) {
    return inner_.Exists(path);
}

bool FaultyFileSystem::Remove(const std::string& path) {
    Hook("Remove");
    return Change("Remove", path) && inner_.Remove(path);
}

bool FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    Hook("Rename");
    // Change comes first, so a rename refused by failRename is still counted and traced, under the
    // target's name.
    if (!Change("Rename", to) || failRename)
        return false;
    bool ok = inner_.Rename(from, to);
    Hook("after Rename");
    return ok;
}

bool FaultyFileSystem::CreateFolder(const std::string& path) {
    return inner_.CreateFolder(path);
}

std::vector<std::string> FaultyFileSystem::List(const std::string& folder,
                                                const std::string& pattern) {
    return inner_.List(folder, pattern);
}

bool FaultyFileSystem::SyncFolderOf(const std::string& path) {
    Hook("SyncFolderOf");
    return Change("SyncFolderOf", path) && inner_.SyncFolderOf(path);
}

// Refused calls count too. With killAfterChangingCalls at 2, calls 1 and 2 pass and all later ones
// are refused; a negative value turns this off. With failChangingCall at 2, call 2 alone is
// refused.
bool FaultyFileSystem::Change(const char* call, const std::string& path) {
    ++changingCalls;
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is kept.
    trace.push_back(std::string(call) + " " + path.substr(path.find_last_of('/') + 1));
    if (killAfterChangingCalls >= 0 && changingCalls > killAfterChangingCalls)
        return false;
    return changingCalls != failChangingCall;
}

} // namespace tb::testing
