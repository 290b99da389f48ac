// Text at the record boundary: UTF-8 in the program, Windows-1252 (the device code page) on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tb {

// UTF-8 text as Windows-1252 record text; "?" for a character the code page cannot hold.
std::string NarrowText(std::string_view utf8);
// Windows-1252 record text as UTF-8.
std::string WidenText(std::string_view bytes);

// Stores text in a fixed NUL-terminated field, cut to fit; the rest of the field is zeroed.
void StoreText(char* field, std::size_t fieldSize, std::string_view utf8);
template <std::size_t N> void StoreText(char (&field)[N], std::string_view utf8) {
    StoreText(field, N, utf8);
}

// The UTF-8 text of a fixed NUL-terminated field (a field without NUL ends at its size).
std::string LoadText(const char* field, std::size_t fieldSize);
template <std::size_t N> std::string LoadText(const char (&field)[N]) {
    return LoadText(field, N);
}

// Compares two 8-bit texts without regard to (ASCII) letter case, like a string comparison.
int CompareNoCase(std::string_view a, std::string_view b);
// Length of a NUL-terminated field of at most fieldSize bytes.
std::size_t FieldLength(const char* field, std::size_t fieldSize);

} // namespace tb
