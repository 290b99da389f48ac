// Windows-1252 <-> Unicode, and the UTF-8 check and decoding used on bank files.
#include "strings/Windows1252.h"

namespace tb {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Unicode characters of the bytes 0x80 to 0x9F; 0 where the code page assigns none.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Outside 0x80 to 0x9F the byte value is already the Unicode value. Inside, 0x80 gives U+20AC,
// while the unassigned 0x81 finds 0 in the table and comes back as U+0081.
char32_t FromWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char32_t code = kHighControls[byte - 0x80];
    return code ? code : byte;
}

// Exact inverse of FromWindows1252, so every byte survives a round trip. U+0081 matches the gap at
// index 1 and returns to 0x81, but U+0080 becomes "?" because byte 0x80 is assigned to another
// character.
char ToWindows1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (unsigned i = 0; i < 32; ++i) {
        const char32_t assigned = kHighControls[i];
        if (assigned == code || (assigned == 0 && code == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return kUnmappableCharacter;
}

void Utf8Validator::Feed(unsigned char byte) {
    if (!valid_)
        return;
    if (pending_ > 0) {
        if (byte < low_ || byte > high_) {
            valid_ = false;
            return;
        }
        // Only the first continuation byte can have narrowed bounds, so they widen again here for
        // the next one.
        --pending_;
        low_ = 0x80;
        high_ = 0xBF;
        return;
    }
    if (byte < 0x80)
        return;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the invalid case, as
    // do stray continuation bytes.
    if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = 2;
        if (byte == 0xE0)
            low_ = 0xA0; // no overlong forms
        if (byte == 0xED)
            high_ = 0x9F; // no surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = 3;
        if (byte == 0xF0)
            low_ = 0x90;
        if (byte == 0xF4)
            high_ = 0x8F; // nothing past U+10FFFF
    } else {
        valid_ = false;
    }
}

// The position must be below text.size(), since the lead byte is read unchecked.
char32_t NextUtf8Character(std::string_view text, std::size_t& position) {
    Utf8Validator check;
    const std::size_t start = position;
    const auto lead = static_cast<unsigned char>(text[start]);
    check.Feed(lead);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the code grows from
    // 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // A sequence cut off by the end of the text leaves the validator waiting, so Valid() is
        // false below.
        if (start + k >= text.size())
            break;
        const auto next = static_cast<unsigned char>(text[start + k]);
        check.Feed(next);
        code = (code << 6) | (next & 0x3F);
    }
    if (!check.Valid()) {
        position = start + 1;
        return kReplacementCharacter;
    }
    position = start + static_cast<std::size_t>(length);
    return code;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: each character consumes at least one byte and produces exactly
    // one.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += ToWindows1252(NextUtf8Character(utf8, i));
    return out;
}

std::string BankTextToWindows1252(std::string_view bytes, bool utf8) {
    return utf8 ? Utf8ToWindows1252(bytes) : std::string(bytes);
}

// The code is not checked: surrogates and values past U+10FFFF would be encoded as they are.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, FromWindows1252(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tb
