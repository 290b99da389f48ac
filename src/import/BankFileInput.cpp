// A bank file read through a fixed buffer.
#include "import/BankFileInput.h"

#include <algorithm>

#include "strings/Windows1252.h"

namespace tb {

namespace {

// Serves a file's bytes from a buffer that Fill reloads when Next has used it up. ReadLine and
// HoldsUtf8 are both built on Next. Construction reads no more than the possible byte order mark;
// the buffer itself is loaded by the first Next.
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

} // namespace

BankFileInput::BankFileInput(File& file, std::uint64_t start)
    : file_(file), bufferStart_(start), next_(start) {
    // Small files get a buffer of their size.
    const std::uint64_t length = file_.Length();
    // At least one byte, even for an empty file, so that a read of nothing means the end of the
    // file and not a buffer without room.
    buffer_.resize(std::min<std::uint64_t>(kBufferSize, length > start ? length - start : 1));
    if (start != 0)
        return;
    unsigned char head[sizeof kByteOrderMark] = {};
    if (file_.ReadAt(0, head, sizeof head) == sizeof head &&
        std::equal(head, head + sizeof head, kByteOrderMark))
        bufferStart_ = next_ = sizeof kByteOrderMark;
}

// next_ moves by the bytes really read, so a short read loses nothing. At the end at_ and size_
// are both 0, and a further Next tries again.
bool BankFileInput::Fill() {
    bufferStart_ = next_;
    at_ = 0;
    size_ = file_.ReadAt(next_, buffer_.data(), buffer_.size());
    next_ += size_;
    return size_ > 0;
}

bool BankFileInput::ReadLine(std::string& line, std::size_t limit) {
    line.clear();
    int c = Next();
    // For "a\r\nb" the first call stops at the CR and this one drops the LF. Without it every CR
    // LF would yield an extra empty line.
    if (pendingLf_ && c == '\n')
        c = Next();
    pendingLf_ = false;
    if (c == kEndOfInput)
        return false;
    for (; c != kEndOfInput; c = Next()) {
        if (c == '\n')
            break;
        if (c == '\r') {
            pendingLf_ = true;
            break;
        }
        if (line.size() < limit)
            line += static_cast<char>(c);
    }
    return true;
}

// Uses an input of its own, so the reader that follows still starts at the beginning.
bool HoldsUtf8(File& file) {
    BankFileInput input(file);
    Utf8Validator check;
    for (int c = input.Next(); c != kEndOfInput; c = input.Next()) {
        check.Feed(static_cast<unsigned char>(c));
        if (check.Broken())
            return false;
    }
    return check.Valid();
}

std::unique_ptr<File> OpenBankFile(FileSystem& files, const std::string& path) {
    FileError error;
    return files.Open(path, OpenMode::ReadOnly, &error);
}

} // namespace tb
