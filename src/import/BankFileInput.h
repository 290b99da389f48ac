// A bank file read byte by byte or line by line through a fixed buffer, whatever its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tb {

inline constexpr int kEndOfInput = -1;

class BankFileInput {
  public:
    // Reads from start on; a UTF-8 byte order mark at the start of the file is passed over.
    explicit BankFileInput(File& file, std::uint64_t start = 0);

    // The next byte, or kEndOfInput.
    int Next() {
        if (at_ == size_ && !Fill())
            return kEndOfInput;
        return buffer_[at_++];
    }
    // The file position of the byte Next() returns next.
    std::uint64_t Position() const { return bufferStart_ + at_; }

    // The next line without its end (CR LF, LF or CR), cut to limit bytes (the rest of a longer
    // line is dropped); false at the end of the file.
    bool ReadLine(std::string& line, std::size_t limit);

  private:
    bool Fill();

    File& file_;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    std::uint64_t bufferStart_ = 0;
    std::uint64_t next_ = 0; // file position of the next fill
    bool pendingLf_ = false; // a CR ended the last line: an LF right after it belongs to it
};

// Whether the whole file is well-formed UTF-8 (then its text is decoded as UTF-8, else taken as
// Windows-1252).
bool HoldsUtf8(File& file);

// Opens a bank file for reading; null when it cannot be opened.
std::unique_ptr<File> OpenBankFile(FileSystem& files, const std::string& path);

} // namespace tb
