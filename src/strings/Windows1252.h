// Windows-1252, the code page of record text: conversion from and to Unicode and UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

inline constexpr char kUnmappableCharacter = '?';

// The Windows-1252 byte of a Unicode character; "?" for one the code page cannot hold.
char ToWindows1252(char32_t code);
// The Unicode character of a Windows-1252 byte (the five unassigned bytes stand for themselves).
char32_t FromWindows1252(unsigned char byte);

// Checks bytes as UTF-8 one at a time, so a file can be checked while it is read.
class Utf8Validator {
  public:
    void Feed(unsigned char byte);
    // True when every byte fed so far belongs to a well-formed UTF-8 text that ends complete.
    bool Valid() const { return valid_ && pending_ == 0; }
    // True once a byte has broken the form; nothing fed later mends it.
    bool Broken() const { return !valid_; }

  private:
    bool valid_ = true;
    int pending_ = 0;          // continuation bytes still expected
    unsigned char low_ = 0x80; // bounds of the next continuation byte
    unsigned char high_ = 0xBF;
};

// Decodes the next character of UTF-8 text at position, advancing it; an ill-formed sequence
// gives U+FFFD and advances by one byte.
char32_t NextUtf8Character(std::string_view text, std::size_t& position);

// UTF-8 text as Windows-1252: "?" for a character the code page cannot hold or a byte that is
// not UTF-8.
std::string Utf8ToWindows1252(std::string_view utf8);
// Text read from a bank file as Windows-1252: decoded from UTF-8 when the file is UTF-8, else
// taken byte for byte.
std::string BankTextToWindows1252(std::string_view bytes, bool utf8);
// Windows-1252 record text as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);
// Appends a Unicode character to UTF-8 text.
void AppendUtf8(std::string& out, char32_t code);

} // namespace tb
