// Helpers for the record file engine tests: scripted keys, file bytes, hand-built files and a
// file system that fails on request.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/PosixFileSystem.h"
#include "platform/Random.h"
#include "support/FakePlatform.h"

namespace tb::testing {

// Returns the given values in order, then 1000, 1001, ...
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::deque<std::uint32_t> values = {}) : values_(std::move(values)) {}
    std::uint32_t Next() override {
        if (values_.empty())
            return next_++;
        std::uint32_t value = values_.front();
        values_.pop_front();
        return value;
    }

  private:
    std::deque<std::uint32_t> values_;
    std::uint32_t next_ = 1000;
};

std::vector<std::uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Little-endian appenders for hand-written files.
void PutName(std::vector<std::uint8_t>& out, const char* name);
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value);
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutHeader(std::vector<std::uint8_t>& out, const char* name, std::uint16_t count,
               std::uint16_t capacity);
void PutSlot(std::vector<std::uint8_t>& out, std::uint32_t offset, std::uint32_t key,
             std::uint32_t size);

// A table of a built file: count records of bodySize bytes, keys firstKey.., bodies filled with
// the low byte of the key; slots count+1..capacity are zero.
struct BuiltTable {
    const char* name;
    std::uint16_t count;
    std::uint16_t capacity;
    std::uint32_t bodySize = 4;
    std::uint32_t firstKey = 1;
};
std::vector<std::uint8_t> BuildFile(const std::vector<BuiltTable>& tables,
                                    std::uint16_t datasCount = 0, std::uint16_t datasCapacity = 0);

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

// A temporary folder, real files and scripted keys, with the ledger path most tests use.
class StorageTest : public ::testing::Test {
  protected:
    TempDir dir;
    PosixFileSystem files;
    ScriptedRandom random;
    std::string path = dir.File("TallyBase.tbk");
};

} // namespace tb::testing
