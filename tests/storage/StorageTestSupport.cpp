// Helpers for the record file engine tests.
#include "StorageTestSupport.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tb::testing {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << path;
}

void PutName(std::vector<std::uint8_t>& out, const char* name) {
    char field[8] = {};
    std::memcpy(field, name, std::min(std::strlen(name), sizeof field));
    out.insert(out.end(), field, field + sizeof field);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutHeader(std::vector<std::uint8_t>& out, const char* name, std::uint16_t count,
               std::uint16_t capacity) {
    PutName(out, name);
    PutU16(out, count);
    PutU16(out, capacity);
}

void PutSlot(std::vector<std::uint8_t>& out, std::uint32_t offset, std::uint32_t key,
             std::uint32_t size) {
    PutU32(out, offset);
    PutU32(out, key);
    PutU32(out, size);
}

std::vector<std::uint8_t> BuildFile(const std::vector<BuiltTable>& tables, std::uint16_t datasCount,
                                    std::uint16_t datasCapacity) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> data;
    for (const BuiltTable& table : tables) {
        PutHeader(out, table.name, table.count, table.capacity);
        for (unsigned i = 0; i < table.capacity; ++i) {
            if (i >= table.count) {
                PutSlot(out, 0, 0, 0);
                continue;
            }
            const std::uint32_t key = table.firstKey + i;
            PutSlot(out, static_cast<std::uint32_t>(data.size()), key, table.bodySize);
            data.insert(data.end(), table.bodySize, static_cast<std::uint8_t>(key));
        }
    }
    PutHeader(out, "Datas", datasCount, datasCapacity);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

namespace {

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

bool FaultyFileSystem::Change(const char* call, const std::string& path) {
    ++changingCalls;
    trace.push_back(std::string(call) + " " + path.substr(path.find_last_of('/') + 1));
    if (killAfterChangingCalls >= 0 && changingCalls > killAfterChangingCalls)
        return false;
    return changingCalls != failChangingCall;
}

} // namespace tb::testing
