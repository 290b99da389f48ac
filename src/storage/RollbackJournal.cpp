// The rollback journal: its encoding, the torn-journal check and the rollback of a record file.
#include "storage/RollbackJournal.h"

#include <algorithm>
#include <cstring>

#include "storage/RecordFormat.h"

namespace tb {

namespace {

// Collects the old bytes of a change as entries behind a fixed header, and later writes them back.
// When saving, Add turns ranges into entries that do not overlap, and Encoded fills the header; it
// has to follow the last Add, since count and checksum depend on the entries. When restoring,
// Decode accepts bytes only if the checksum and the chain of entries both hold, and ApplyTo relies
// on that and walks the entries without bounds checks on the buffer.
constexpr char kJournalMagic[8] = {'T', 'B', 'J', 'R', 'N', 'L', '1', '\0'};
constexpr std::size_t kMagicField = 0;
constexpr std::size_t kOriginalLengthField = 8;
constexpr std::size_t kEntryCountField = 16;
constexpr std::size_t kChecksumField = 24;
constexpr std::size_t kEntryOffsetField = 0;
constexpr std::size_t kEntryLengthField = 8;

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

constexpr std::uint64_t kMaxEntryLength = 0xFFFFFFFFu;

// Old bytes are compared with the file in pieces of this size during a rollback.
constexpr std::size_t kCompareChunk = 64 * 1024;

// Takes the running hash as a parameter so that separate ranges chain into one result: Checksum
// passes the hash of the first 24 header bytes on to the pass over the entries.
std::uint64_t Fnv1a(std::uint64_t hash, const std::uint8_t* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
    return hash;
}

std::uint64_t LoadU64(const std::uint8_t* p) {
    // The high word is widened before the shift; shifting a 32-bit value by 32 is undefined.
    return std::uint64_t{LoadU32(p)} | (std::uint64_t{LoadU32(p + 4)} << 32);
}

void StoreU64(std::uint8_t* p, std::uint64_t value) {
    StoreU32(p, static_cast<std::uint32_t>(value));
    StoreU32(p + 4, static_cast<std::uint32_t>(value >> 32));
}

// Leaves out bytes 24 to 31, where the checksum itself is stored, so the result is the same before
// and after storing it. The buffer must hold a full header, or the size subtraction wraps.
std::uint64_t Checksum(const std::vector<std::uint8_t>& bytes) {
    const std::uint64_t header = Fnv1a(kFnvOffsetBasis, bytes.data(), kChecksumField);
    return Fnv1a(header, bytes.data() + kJournalHeaderSize, bytes.size() - kJournalHeaderSize);
}

// Writes old bytes at offset unless the file already holds them there.
bool RestoreRange(File& file, std::uint64_t offset, const std::uint8_t* old, std::size_t length) {
    std::vector<std::uint8_t> current(std::min(length, kCompareChunk));
    for (std::size_t done = 0; done < length;) {
        const std::size_t piece = std::min(length - done, kCompareChunk);
        // A short read counts as a difference, so places missing from a file that is now too short
        // are written again.
        const bool same = file.ReadAt(offset + done, current.data(), piece) == piece &&
                          std::memcmp(current.data(), old + done, piece) == 0;
        if (!same && !file.WriteAt(offset + done, old + done, piece))
            return false;
        done += piece;
    }
    return true;
}

} // namespace

std::string JournalPath(const std::string& path) {
    return path + kJournalSuffix;
}

RollbackJournal::RollbackJournal(std::uint64_t originalLength)
    : originalLength_(originalLength), bytes_(kJournalHeaderSize, 0) {}

void RollbackJournal::Add(std::uint64_t offset, const std::uint8_t* bytes, std::size_t length) {
    // An offset at or past the original length leaves nothing to do: at is then not below end and
    // the loop never runs.
    const std::uint64_t end = std::min<std::uint64_t>(offset + length, originalLength_);
    std::uint64_t at = offset;
    // Journal only the gaps between places already journaled (the covered places are disjoint).
    while (at < end) {
        // With 100 to 120 already covered, adding 40 bytes at 90 first journals 90 to 100, the gap
        // before the next covered start. At 100 the preceding place reaches to 120, so at jumps
        // there, and 120 to 130 becomes a second entry.
        auto next = covered_.upper_bound(at);
        if (next != covered_.begin() && std::prev(next)->second > at) {
            at = std::prev(next)->second;
            continue;
        }
        const std::uint64_t gapEnd = next == covered_.end() ? end : std::min(end, next->first);
        // An entry's length is 32-bit; a longer gap (a growth past 4 GiB) takes several.
        const std::uint64_t entryEnd = std::min(gapEnd, at + kMaxEntryLength);
        AddEntry(at, bytes + (at - offset), static_cast<std::size_t>(entryEnd - at));
        covered_[at] = entryEnd;
        at = entryEnd;
    }
}

void RollbackJournal::AddEntry(std::uint64_t offset, const std::uint8_t* bytes, std::size_t kept) {
    std::uint8_t entry[kJournalEntryHeaderSize];
    StoreU64(entry + kEntryOffsetField, offset);
    StoreU32(entry + kEntryLengthField, static_cast<std::uint32_t>(kept));
    bytes_.insert(bytes_.end(), entry, entry + sizeof entry);
    bytes_.insert(bytes_.end(), bytes, bytes + kept);
    ++count_;
}

const std::vector<std::uint8_t>& RollbackJournal::Encoded() {
    std::uint8_t* header = bytes_.data();
    std::memcpy(header + kMagicField, kJournalMagic, sizeof kJournalMagic);
    StoreU64(header + kOriginalLengthField, originalLength_);
    StoreU32(header + kEntryCountField, count_);
    // Stored last, because it covers the magic, length and count written just above. A later Add
    // makes this header stale until Encoded runs again.
    StoreU64(header + kChecksumField, Checksum(bytes_));
    return bytes_;
}

bool RollbackJournal::Decode(std::vector<std::uint8_t> bytes, RollbackJournal& journal) {
    // The size test must come first: the magic and checksum reads, and the subtraction in
    // Checksum, need a whole header.
    if (bytes.size() < kJournalHeaderSize ||
        std::memcmp(bytes.data() + kMagicField, kJournalMagic, sizeof kJournalMagic) != 0 ||
        LoadU64(bytes.data() + kChecksumField) != Checksum(bytes))
        return false;
    const std::uint32_t count = LoadU32(bytes.data() + kEntryCountField);
    std::size_t position = kJournalHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        // position never passes the buffer's size, so these subtractions cannot wrap, however
        // large a length the entry claims.
        if (bytes.size() - position < kJournalEntryHeaderSize)
            return false;
        const std::uint32_t length = LoadU32(bytes.data() + position + kEntryLengthField);
        position += kJournalEntryHeaderSize;
        if (bytes.size() - position < length)
            return false;
        position += length;
    }
    if (position != bytes.size())
        return false;
    // Assigned only after the last check, so a failed Decode leaves journal as it was. covered_ is
    // not rebuilt; ApplyTo needs only the bytes.
    journal.originalLength_ = LoadU64(bytes.data() + kOriginalLengthField);
    journal.count_ = count;
    journal.bytes_ = std::move(bytes);
    return true;
}

bool RollbackJournal::ApplyTo(File& file) const {
    std::size_t position = kJournalHeaderSize;
    for (std::uint32_t i = 0; i < count_; ++i) {
        const std::uint8_t* entry = bytes_.data() + position;
        const std::uint64_t offset = LoadU64(entry + kEntryOffsetField);
        const std::uint32_t length = LoadU32(entry + kEntryLengthField);
        // Advanced before the range test, so that skipping an entry still lands on the next one.
        position += kJournalEntryHeaderSize + length;
        // Entries never reach past the original length (invariant 2); one that does comes from
        // a damaged journal that still passed the checksum, and is cut there.
        if (offset >= originalLength_)
            continue;
        const auto kept =
            static_cast<std::size_t>(std::min<std::uint64_t>(length, originalLength_ - offset));
        if (!RestoreRange(file, offset, entry + kJournalEntryHeaderSize, kept))
            return false;
    }
    if (file.Length() != originalLength_ && !file.Truncate(originalLength_))
        return false;
    // Synced even when no byte differed: an earlier rollback may have been cut short after its
    // writes but before its sync.
    return file.Sync();
}

} // namespace tb
