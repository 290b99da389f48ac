// A file system for tests that forwards to another one, fails chosen calls, numbers the calls
// that change the disk and can stop performing them all from one of them on, like a killed
// process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tb::testing {

// Forwards to another file system; fails the chosen calls and runs a hook before each call.
class FaultyFileSystem final : public FileSystem {
  public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Paths whose files fail writes after writesAllowed successful ones.
    std::string failWritesTo;
    int writesAllowed = 0;
    std::string failSyncOf;
    std::string failCreateOf;
    bool failRename = false;
    // Called before every file system and file call (e.g. to check the ledger on disk).
    std::function<void(const char* call)> beforeEachCall;

    // Calls that change the disk (creating open, WriteAt, Truncate, Sync, SyncFolderOf, Remove,
    // Rename) are numbered from 1 and traced as "call file-name".
    int changingCalls = 0;
    std::vector<std::string> trace;
    // The changing call with this number fails, doing nothing (0: none).
    int failChangingCall = 0;
    // A killed process: every changing call after this many does nothing and fails (-1: never).
    int killAfterChangingCalls = -1;
    // Counts and traces a changing call; false when it must fail without effect.
    bool Change(const char* call, const std::string& path);

    std::unique_ptr<File> Open(const std::string& path, OpenMode mode, FileError* error) override;
    bool Exists(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool CreateFolder(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder, const std::string& pattern) override;
    bool SyncFolderOf(const std::string& path) override;

    void Hook(const char* call) {
        if (beforeEachCall)
            beforeEachCall(call);
    }

  private:
    FileSystem& inner_;
};

} // namespace tb::testing
