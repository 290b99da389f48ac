// The rollback journal of a record file: the old bytes of a change, kept beside the file until the
// change is on disk.
//
// A change is written in three steps: the journal (path + "-journal") receives the original file
// length and the old bytes of every range the change overwrites; then the new bytes go into the
// record file; then the journal is deleted. Deleting it is the commit point. A journal found when
// the file is opened ("hot") is rolled back first, so the file is always in the state before or
// after a whole change.
//
// Journal layout (all integers little-endian):
//
//   header (32 bytes)                  entry (12 + length bytes), `count` of them
//   offset width field                 offset width field
//   0      8     magic "TBJRNL1\0"     0      8     offset  (byte position in the record file)
//   8      8     original file length  8      4     length
//   16     4     entry count           12     length old bytes
//   20     4     reserved (0)
//   24     8     checksum: FNV-1a 64 of bytes 0-23 and of every byte after the header
//
// Invariants:
//   1. a journal is valid when it is at least a header long, carries the magic, its entries fill
//      the rest exactly and the checksum matches; anything else is torn and means the record file
//      was never touched by that change (the journal is synced before the file is written);
//   2. entries lie below the original length: bytes past it are removed by truncation instead;
//   3. entries never overlap, and each holds the bytes its place held before the change (the
//      first bytes saved for a place win over later saves of the same place);
//   4. rolling back is idempotent: applying a journal to a file that already holds the old state
//      changes nothing, so a rollback cut short is simply run again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tb {

inline constexpr const char* kJournalSuffix = "-journal";
inline constexpr std::size_t kJournalHeaderSize = 32;
inline constexpr std::size_t kJournalEntryHeaderSize = 12;

// Where the journal of the record file at path lives.
std::string JournalPath(const std::string& path);

class RollbackJournal {
  public:
    explicit RollbackJournal(std::uint64_t originalLength = 0);

    // Adds the old bytes at offset, clipped to the original length, except where earlier calls
    // already gave the place's bytes: call it in the order the bytes were saved, oldest first.
    void Add(std::uint64_t offset, const std::uint8_t* bytes, std::size_t length);
    // The journal's bytes with header, count and checksum filled.
    const std::vector<std::uint8_t>& Encoded();

    // Reads journal bytes; false when they are torn (invariant 1).
    [[nodiscard]] static bool Decode(std::vector<std::uint8_t> bytes, RollbackJournal& journal);

    std::uint64_t OriginalLength() const { return originalLength_; }
    std::uint32_t EntryCount() const { return count_; }

    // Writes the old bytes back where the file differs, truncates it to the original length and
    // syncs it. A file already in the old state is not written at all (invariant 4).
    [[nodiscard]] bool ApplyTo(File& file) const;

  private:
    void AddEntry(std::uint64_t offset, const std::uint8_t* bytes, std::size_t length);

    std::uint64_t originalLength_ = 0;
    std::uint32_t count_ = 0;
    std::vector<std::uint8_t> bytes_;                // header (filled by Encoded) then entries
    std::map<std::uint64_t, std::uint64_t> covered_; // journaled places: start -> end
};

} // namespace tb
