// UTF-8 <-> Windows-1252 record text.
#include "ledger/RecordText.h"

#include "strings/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace tb {

std::string NarrowText(std::string_view utf8) {
    return Utf8ToWindows1252(utf8);
}

std::string WidenText(std::string_view bytes) {
    return Windows1252ToUtf8(bytes);
}

// The search is bounded by fieldSize, so a field filled to its last byte does not run on into the
// next member.
std::size_t FieldLength(const char* field, std::size_t fieldSize) {
    const void* end = std::memchr(field, 0, fieldSize);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : fieldSize;
}

void StoreText(char* field, std::size_t fieldSize, std::string_view utf8) {
    std::string narrow = NarrowText(utf8);
    std::memset(field, 0, fieldSize);
    // Stopping one byte short keeps the final zero from memset as the NUL: a 24-byte name takes at
    // most 23 bytes. The cut comes after narrowing to one byte per character, so it cannot split
    // one. fieldSize must be at least 1, or the subtraction wraps.
    std::memcpy(field, narrow.data(), std::min(narrow.size(), fieldSize - 1));
}

std::string LoadText(const char* field, std::size_t fieldSize) {
    return WidenText(std::string_view(field, FieldLength(field, fieldSize)));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + 32);
        // Accented letters are not folded; as unsigned bytes they sort after ASCII.
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace tb
