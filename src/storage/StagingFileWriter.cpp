// An import staging file written front to back, with its counts last.
#include "storage/StagingFileWriter.h"

#include <cstring>
#include <filesystem>

namespace tb {

namespace {

// Bodies gathered before a write: a few hundred staged records.
constexpr std::size_t kFlushBytes = 64 * 1024;
// The empty file is written here, then renamed over the path.
constexpr const char* kNewFileSuffix = "-new";
// Create writes these names into the directory in this order; Append, Count and Full find a table
// by comparing with them.
constexpr const char* kProfileTable = "H";
constexpr const char* kStagedTable = "J";

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

StagingFileWriter::StagingFileWriter(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

// The result is dropped here, so a caller that must know whether the last records reached the file
// calls Close itself first.
StagingFileWriter::~StagingFileWriter() {
    (void)Close();
}

// The failure sticks: Append and Flush refuse from here on, and only the next Create clears it.
bool StagingFileWriter::Fail(FileCause cause) {
    failed_ = true;
    lastError_ = {cause, FileName(path_)};
    return false;
}

// The pointer leads into tables_, which Create clears and refills, so it must not be kept across a
// Create.
StagingFileWriter::Table* StagingFileWriter::Find(const char* table) {
    for (Table& t : tables_) {
        if (std::strcmp(t.name, table) == 0)
            return &t;
    }
    return nullptr;
}

const StagingFileWriter::Table* StagingFileWriter::Find(const char* table) const {
    return const_cast<StagingFileWriter*>(this)->Find(table);
}

bool StagingFileWriter::WriteHeader(std::uint64_t at, const char* name, unsigned count,
                                    unsigned capacity) {
    std::uint8_t header[kHeaderSize] = {};
    // Copying one byte less than the field into a zeroed header keeps the name NUL-terminated,
    // which RecordTableReader::Open insists on.
    std::strncpy(reinterpret_cast<char*>(header), name, kTableNameSize - 1);
    StoreU16(header + kHeaderCountField, static_cast<std::uint16_t>(count));
    StoreU16(header + kHeaderCapacityField, static_cast<std::uint16_t>(capacity));
    return file_->WriteAt(at, header, sizeof header);
}

bool StagingFileWriter::Create() {
    // A file still open is flushed and closed first; if that fails, its error stays in place and
    // no new file is begun.
    if (IsOpen() && !Close())
        return false;
    failed_ = false;
    lastError_ = {};
    tables_.clear();
    std::uint64_t at = 0;
    for (const auto& [name, capacity] :
         {std::pair{kProfileTable, kProfileSlots}, std::pair{kStagedTable, kStagedSlots}}) {
        // Each header sits right behind the previous table's full slot array, so every position is
        // fixed by the capacities before anything is written.
        tables_.push_back({name, capacity, at, 0, 0, {}});
        at += kHeaderSize + std::uint64_t{capacity} * kSlotSize;
    }
    const std::uint64_t datasAt = at;
    dataStart_ = datasAt + kHeaderSize;
    dataLength_ = dataWritten_ = 0;
    pendingBodies_.clear();

    // The handle opened by the test below is a temporary that is released once the condition is
    // evaluated, so it is not held during the rename.
    FileError error;
    // A staging file another opener holds (a reconciliation in progress) is not swapped under it.
    if (files_.Exists(path_) && !files_.Open(path_, OpenMode::ExclusiveReadWrite, &error)) {
        failed_ = true;
        lastError_ = {error.cause, FileName(path_)};
        return false;
    }
    const std::string newPath = path_ + kNewFileSuffix;
    file_ = files_.Open(newPath, OpenMode::CreateExclusive, &error);
    if (!file_) {
        failed_ = true;
        lastError_ = {error.cause, FileName(path_)};
        return false;
    }
    // Extending the empty file makes the free slots zeros without writing them.
    bool written = file_->Truncate(dataStart_);
    for (const Table& table : tables_)
        written = written && WriteHeader(table.headerAt, table.name, 0, table.capacity);
    written = written && WriteHeader(datasAt, kDataAreaName, 0, 0);
    // Renamed only once all headers are written, so the path never shows a half-made directory.
    // file_ stays open across the rename, and later writes go through it.
    if (!written || !files_.Rename(newPath, path_)) {
        file_.reset();
        files_.Remove(newPath);
        return Fail(FileCause::HardwareIo);
    }
    return true;
}

bool StagingFileWriter::Append(const char* table, const void* body, std::size_t size) {
    Table* t = Find(table);
    // A full table or data area is refused without setting failed_, so records can still be
    // appended where there is room.
    if (!IsOpen() || failed_ || !t || t->count >= t->capacity ||
        dataLength_ + size > kMaxDataAreaLength)
        return false;
    std::uint8_t slot[kSlotSize];
    // The offset is the data length before this body: after a first body of 100 bytes at offset 0,
    // the next one gets offset 100, whichever table it belongs to.
    StoreU32(slot + kSlotOffsetField, static_cast<std::uint32_t>(dataLength_));
    StoreU32(slot + kSlotKeyField, t->count + 1); // keys 1, 2, ...: non-zero and unique
    StoreU32(slot + kSlotSizeField, static_cast<std::uint32_t>(size));
    t->pendingSlots.insert(t->pendingSlots.end(), slot, slot + sizeof slot);
    const auto* bytes = static_cast<const std::uint8_t*>(body);
    pendingBodies_.insert(pendingBodies_.end(), bytes, bytes + size);
    dataLength_ += size;
    ++t->count;
    // False here means the flush failed, though the record is already counted in memory; Count may
    // then exceed what the file holds.
    return pendingBodies_.size() < kFlushBytes || Flush();
}

unsigned StagingFileWriter::Count(const char* table) const {
    const Table* t = Find(table);
    return t ? t->count : 0;
}

bool StagingFileWriter::Full(const char* table) const {
    // An unknown name reports false here, yet Append refuses it all the same.
    const Table* t = Find(table);
    return t && t->count >= t->capacity;
}

bool StagingFileWriter::Flush() {
    if (!IsOpen() || failed_)
        return false;
    // Bodies and slots first: a count on disk only ever covers records fully written.
    if (!pendingBodies_.empty()) {
        if (!file_->WriteAt(dataStart_ + dataWritten_, pendingBodies_.data(),
                            pendingBodies_.size()))
            return Fail(FileCause::HardwareIo);
        dataWritten_ += pendingBodies_.size();
        pendingBodies_.clear();
    }
    for (Table& t : tables_) {
        if (t.pendingSlots.empty())
            continue;
        // Pending slots continue after those already covered by the count on disk: with 3 written
        // and 5 counted, the two pending ones start 3 slots into the array.
        const std::uint64_t at = t.headerAt + kHeaderSize + std::uint64_t{t.written} * kSlotSize;
        if (!file_->WriteAt(at, t.pendingSlots.data(), t.pendingSlots.size()))
            return Fail(FileCause::HardwareIo);
        t.pendingSlots.clear();
    }
    // The total runs over both tables, including one with nothing new, because the data-area
    // header counts them together. Without any change no header is rewritten.
    unsigned total = 0;
    bool changed = false;
    for (Table& t : tables_) {
        total += t.count;
        if (t.written == t.count)
            continue;
        if (!WriteHeader(t.headerAt, t.name, t.count, t.capacity))
            return Fail(FileCause::HardwareIo);
        // Moves only after the header is written, since the next flush derives its slot position
        // and its need for a header from it.
        t.written = t.count;
        changed = true;
    }
    // The data-area counters (live records, bodies appended) run modulo their 16-bit fields.
    if (changed &&
        !WriteHeader(dataStart_ - kHeaderSize, kDataAreaName, total & 0xFFFF, total & 0xFFFF))
        return Fail(FileCause::HardwareIo);
    return true;
}

bool StagingFileWriter::Close() {
    // Closing again repeats the earlier outcome: true after a clean close, false after a failure,
    // until the next Create.
    if (!IsOpen())
        return !failed_;
    // The file is released even when the flush fails, and the result is kept to be returned
    // afterwards.
    const bool flushed = Flush();
    file_.reset();
    return flushed;
}

} // namespace tb
