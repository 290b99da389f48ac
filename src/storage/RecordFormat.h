// The record file format's constants and little-endian field access, shared by the engine parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tb {

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kSlotSize = 12;
inline constexpr std::size_t kTableNameSize = 8;
inline constexpr unsigned kGrowthStep = 10;
inline constexpr unsigned kMaxTableCount = 65535;
inline constexpr const char* kDataAreaName = "Datas";

// Field offsets inside a table header.
inline constexpr std::size_t kHeaderCountField = 8;
inline constexpr std::size_t kHeaderCapacityField = 10;
// Field offsets inside a slot entry.
inline constexpr std::size_t kSlotOffsetField = 0;
inline constexpr std::size_t kSlotKeyField = 4;
inline constexpr std::size_t kSlotSizeField = 8;

// Body offsets and sizes are 32-bit, so the data area can never pass this length.
inline constexpr std::uint64_t kMaxDataAreaLength = 0xFFFFFFFFu;

// A table header as read from the directory (for dumps and checks).
struct TableInfo {
    std::string name;
    std::uint16_t count = 0;
    std::uint16_t capacity = 0;
};

struct SlotEntry {
    std::uint32_t offset = 0;
    std::uint32_t key = 0;
    std::uint32_t size = 0;
};

// A run of bytes of the file, by absolute position.
struct ByteRange {
    std::size_t offset = 0;
    std::size_t length = 0;
};

inline std::uint16_t LoadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t LoadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void StoreU16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void StoreU32(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

} // namespace tb
