// A read-only file over bytes in memory.
#include "import/MemoryFile.h"

#include <algorithm>
#include <cstring>

namespace tb {

std::size_t MemoryFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) {
    if (offset >= bytes_.size())
        return 0;
    const std::size_t count = std::min<std::uint64_t>(size, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, count);
    return count;
}

} // namespace tb
