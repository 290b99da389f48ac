// Helpers for the record file engine tests.
#include "StorageTestSupport.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tb::testing {

// Moves whole files in and out as byte vectors and builds table files in memory, so that tests can
// work on exact bytes. BuildFile lays out the directory through PutHeader and PutSlot, which
// append their little-endian fields through PutName, PutU16 and PutU32, and adds the record bodies
// after it. A path that cannot be opened reads as an empty vector.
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

// Pads a short name with zeros to eight bytes and cuts a longer one; a name of eight letters gets
// no terminator.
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
            // Offsets count from the start of the data area, not of the file: after two 4-byte
            // bodies the next slot gets offset 8.
            PutSlot(out, static_cast<std::uint32_t>(data.size()), key, table.bodySize);
            data.insert(data.end(), table.bodySize, static_cast<std::uint8_t>(key));
        }
    }
    // Datas gets a header but no slots, whatever its capacity, so the bodies begin right after
    // these 12 bytes.
    PutHeader(out, "Datas", datasCount, datasCapacity);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace tb::testing
