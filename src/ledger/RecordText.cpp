// UTF-8 <-> 8-bit record text.
#include "ledger/RecordText.h"

#include <algorithm>
#include <cstring>

namespace tb {

std::string NarrowText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (length > 1 && i + length <= utf8.size()) {
            code = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        } else {
            length = 1;
        }
        if (code >= 0x10000) {
            // A character outside the basic plane is two UTF-16 units: both narrowed.
            char32_t v = code - 0x10000;
            out += static_cast<char>((0xD800 + (v >> 10)) & 0xFF);
            out += static_cast<char>((0xDC00 + (v & 0x3FF)) & 0xFF);
        } else {
            out += static_cast<char>(code & 0xFF);
        }
        i += length;
    }
    return out;
}

std::string WidenText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::size_t FieldLength(const char* field, std::size_t fieldSize) {
    const void* end = std::memchr(field, 0, fieldSize);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : fieldSize;
}

void StoreText(char* field, std::size_t fieldSize, std::string_view utf8) {
    std::string narrow = NarrowText(utf8);
    std::memset(field, 0, fieldSize);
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
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace tb
