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
#include "support/FaultyFileSystem.h"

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

// A temporary folder, real files and scripted keys, with the ledger path most tests use.
class StorageTest : public ::testing::Test {
  protected:
    TempDir dir;
    PosixFileSystem files;
    ScriptedRandom random;
    std::string path = dir.File("TallyBase.tbk");
};

} // namespace tb::testing
