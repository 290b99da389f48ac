// One table of a record file read record by record.
#include "storage/RecordTableReader.h"

#include <cstring>
#include <filesystem>

#include "storage/RecordFormat.h"

namespace tb {

// Reads single records straight from the file, keeping only positions in memory. Open must succeed
// before Read yields anything: it walks the directory header by header and keeps where the table's
// slots and the data area begin. Read then turns an index into a slot position, and the slot's
// offset into a body position. Fail drops the file and zeroes the count, so after a failed Open
// each Read returns false.
RecordTableReader::RecordTableReader(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

bool RecordTableReader::Fail(FileCause cause) {
    file_.reset();
    count_ = 0;
    lastError_ = {cause, std::filesystem::path(path_).filename().string()};
    return false;
}

bool RecordTableReader::Open(const char* table) {
    file_ = files_.Open(path_, OpenMode::ReadOnly, &lastError_);
    if (!file_)
        return Fail(lastError_.cause);
    const std::uint64_t length = file_->Length();
    bool found = false;
    for (std::uint64_t at = 0;;) {
        std::uint8_t header[kHeaderSize];
        if (at + kHeaderSize > length || file_->ReadAt(at, header, sizeof header) != kHeaderSize)
            return Fail(FileCause::InvalidFile);
        const char* name = reinterpret_cast<const char*>(header);
        const unsigned count = LoadU16(header + kHeaderCountField);
        const unsigned capacity = LoadU16(header + kHeaderCapacityField);
        if (std::memchr(name, '\0', kTableNameSize) == nullptr || count > capacity)
            return Fail(FileCause::InvalidFile);
        at += kHeaderSize;
        if (std::strcmp(name, kDataAreaName) == 0) {
            dataStart_ = at;
            dataLength_ = length - at;
            break;
        }
        // The walk goes on after a match, because the data area's position is known only at its
        // header; getting there also shows that the slot arrays passed on the way lie inside the
        // file. Of two tables with the same name the first wins.
        if (!found && std::strcmp(name, table) == 0) {
            found = true;
            slotsAt_ = at;
            count_ = count;
        }
        at += std::uint64_t{capacity} * kSlotSize;
    }
    return found || Fail(FileCause::InvalidFile);
}

bool RecordTableReader::Read(unsigned index, void* buffer, std::size_t size) {
    if (!file_ || index < 1 || index > count_)
        return false;
    std::uint8_t slot[kSlotSize];
    if (file_->ReadAt(slotsAt_ + std::uint64_t{index - 1} * kSlotSize, slot, sizeof slot) !=
        kSlotSize)
        return false;
    const std::uint64_t offset = LoadU32(slot + kSlotOffsetField);
    if (offset + size > dataLength_)
        return false;
    return file_->ReadAt(dataStart_ + offset, buffer, size) == size;
}

} // namespace tb
