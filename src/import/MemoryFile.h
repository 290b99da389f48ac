// A read-only file over bytes in memory, so readers can be driven without a file system.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/FileSystem.h"

namespace tb {

class MemoryFile final : public File {
  public:
    // The bytes must outlive the file.
    explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}
    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) override;
    bool WriteAt(std::uint64_t, const void*, std::size_t) override { return false; }
    std::uint64_t Length() override { return bytes_.size(); }
    bool Truncate(std::uint64_t) override { return false; }
    bool Sync() override { return true; }

  private:
    std::string_view bytes_;
};

} // namespace tb
