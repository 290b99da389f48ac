// The record file format applied to an in-memory image: validation, directory changes, growth.
#include "storage/RecordImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tb {

namespace {

// Slot problems listed per table before the rest are summed up in one line.
constexpr unsigned kSlotProblemsListed = 20;
// An undo log's buffer keeps its memory up to this size between changes; a growth's saved tail
// (the whole data area) is given back.
constexpr std::size_t kKeptUndoCapacity = 64 * 1024;

// The line is cut at 255 characters plus its NUL. Table names reach this function with at most
// seven characters when they come from Load, which refuses a name that fills its eight-byte field.
std::string Format(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Zeroing the header first fills the rest of the name field, and copying at most seven bytes keeps
// its last byte zero. A longer name is cut rather than left without the terminator that Load
// insists on.
void StoreHeader(std::uint8_t* p, const std::string& name, std::uint16_t count,
                 std::uint16_t capacity) {
    std::memset(p, 0, kHeaderSize);
    std::memcpy(p, name.data(), std::min(name.size(), kTableNameSize - 1));
    StoreU16(p + kHeaderCountField, count);
    StoreU16(p + kHeaderCapacityField, capacity);
}

SlotEntry LoadSlot(const std::uint8_t* p) {
    return {LoadU32(p + kSlotOffsetField), LoadU32(p + kSlotKeyField), LoadU32(p + kSlotSizeField)};
}

void StoreSlot(std::uint8_t* p, const SlotEntry& slot) {
    StoreU32(p + kSlotOffsetField, slot.offset);
    StoreU32(p + kSlotKeyField, slot.key);
    StoreU32(p + kSlotSizeField, slot.size);
}

// Gathers what Load finds wrong. A fatal problem makes the image unusable, a warning does not, and
// both are written out only when the caller passed a list. With a null list the verdict is still
// kept.
class ProblemList {
  public:
    explicit ProblemList(std::vector<std::string>* lines) : lines_(lines) {}
    void Fatal(std::string line) {
        usable_ = false;
        Add(std::move(line));
    }
    void Warn(std::string line) { Add(std::move(line)); }
    void MarkUnusable() { usable_ = false; }
    bool usable() const { return usable_; }
    bool listing() const { return lines_ != nullptr; }

  private:
    void Add(std::string line) {
        if (lines_)
            lines_->push_back(std::move(line));
    }
    std::vector<std::string>* lines_;
    bool usable_ = true;
};

// Checks slots 1..count of one table against the data area and, when listing, its keys.
void CheckSlots(const std::uint8_t* bytes, const std::string& name, std::size_t firstSlot,
                unsigned count, std::uint64_t dataLength, ProblemList& problems) {
    // Counts both kinds of slot problem, so the limit applies to their sum. Past it the text is
    // dropped but a fatal problem must still mark the image unusable, or a bad slot after twenty
    // warnings would let the file load.
    unsigned slotProblems = 0;
    auto report = [&](std::string line, bool fatal) {
        ++slotProblems;
        if (slotProblems > kSlotProblemsListed) {
            if (fatal)
                problems.MarkUnusable();
            return;
        }
        fatal ? problems.Fatal(std::move(line)) : problems.Warn(std::move(line));
    };
    std::vector<std::pair<std::uint32_t, unsigned>> keys;
    for (unsigned i = 1; i <= count; ++i) {
        SlotEntry slot = LoadSlot(bytes + firstSlot + (i - 1) * kSlotSize);
        // The sum is made in 64 bits. In 32 bits an offset of 0xFFFFFFFF with a size of 2 would
        // wrap to 1 and pass the test. A body that ends exactly at the end of the data area is
        // accepted.
        if (std::uint64_t{slot.offset} + slot.size > dataLength)
            report(Format("table %s slot %u: body at %u, %u bytes, runs past the data area "
                          "(%llu bytes)",
                          name.c_str(), i, slot.offset, slot.size,
                          static_cast<unsigned long long>(dataLength)),
                   true);
        // Without a list only the verdict counts, so the first fatal slot ends the check and no
        // keys are gathered. An ordinary load thus skips the sort below, and duplicate keys go
        // unreported there.
        if (!problems.listing()) {
            if (!problems.usable())
                return;
            continue;
        }
        if (slot.key == 0)
            report(Format("table %s slot %u: key 0", name.c_str(), i), false);
        keys.emplace_back(slot.key, i);
    }
    // Pairs sort by key and then by slot, which puts equal keys next to each other. A key at slots
    // 3, 7 and 9 gives two lines, one for 3 and 7 and one for 7 and 9. Key 0 is left out because
    // each such slot was reported above.
    std::sort(keys.begin(), keys.end());
    for (std::size_t k = 1; k < keys.size(); ++k) {
        if (keys[k].first != 0 && keys[k].first == keys[k - 1].first)
            report(Format("table %s: key %u at slots %u and %u", name.c_str(), keys[k].first,
                          keys[k - 1].second, keys[k].second),
                   false);
    }
    if (slotProblems > kSlotProblemsListed && problems.listing())
        problems.Warn(Format("table %s: %u more slot problems", name.c_str(),
                             slotProblems - kSlotProblemsListed));
}

} // namespace

// Builds an image of bare headers, each table with no slots, followed by the data-area header and
// an empty data area. Two tables give 36 bytes, with headers at 0 and 12 and the data-area header
// at 24.
RecordImage RecordImage::Empty(const std::vector<std::string>& tableNames) {
    RecordImage image;
    image.bytes_ = ImageBytes(std::vector<std::uint8_t>((tableNames.size() + 1) * kHeaderSize, 0));
    std::size_t position = 0;
    for (const std::string& name : tableNames) {
        StoreHeader(image.MutableBytes() + position, name, 0, 0);
        image.tables_.push_back({name, position});
        position += kHeaderSize;
    }
    StoreHeader(image.MutableBytes() + position, kDataAreaName, 0, 0);
    image.datas_ = position;
    return image;
}

// Walks the directory, then checks the slots, and hands the bytes to the image only when both
// succeed. On failure the image keeps its earlier content, while the lines still tell what was
// found. A null list asks for the verdict alone.
bool RecordImage::Load(ImageBytes bytes, RecordImage& image, std::vector<std::string>* lines) {
    ProblemList problems(lines);
    std::vector<TableLayout> tables;
    std::size_t position = 0;
    bool foundData = false;
    // Every step moves at least one header further, so the walk ends.
    while (!foundData) {
        // The position never passes the end, because a table whose slots run past it stops the
        // walk below, so this subtraction cannot wrap.
        if (bytes.size() - position < kHeaderSize) {
            problems.Fatal(
                Format("directory ends at byte %zu without a \"Datas\" header", position));
            break;
        }
        const std::uint8_t* header = bytes.data() + position;
        // The search is limited to the name field. The string made from the header afterwards
        // relies on a NUL being there, since it reads up to the first one.
        const void* nul = std::memchr(header, 0, kTableNameSize);
        if (!nul) {
            problems.Fatal(Format("header at byte %zu: name without NUL terminator", position));
            break;
        }
        std::string name(reinterpret_cast<const char*>(header));
        if (name == kDataAreaName) {
            foundData = true;
            break;
        }
        unsigned count = LoadU16(header + kHeaderCountField);
        unsigned capacity = LoadU16(header + kHeaderCapacityField);
        // The walk can go on after this problem because the next header is found from the capacity
        // alone. Later tables therefore still get their problems listed.
        if (count > capacity)
            problems.Fatal(
                Format("table %s: count %u exceeds capacity %u", name.c_str(), count, capacity));
        // Space is taken by the capacity, not the count. A table at byte 0 with capacity 5 has its
        // slots at 12 to 71, and the next header starts at 72.
        std::size_t slotsEnd = position + kHeaderSize + std::size_t{capacity} * kSlotSize;
        if (slotsEnd > bytes.size()) {
            problems.Fatal(Format("table %s: %u slots at byte %zu run past the end of the file "
                                  "(%zu bytes)",
                                  name.c_str(), capacity, position + kHeaderSize, bytes.size()));
            break;
        }
        // A repeated name is only a warning. Find returns the first table of that name, so the
        // later one cannot be reached by name, but its slots are still checked.
        for (const TableLayout& seen : tables) {
            if (seen.name == name)
                problems.Warn(Format("table %s appears twice in the directory", name.c_str()));
        }
        tables.push_back({name, position});
        position = slotsEnd;
    }
    if (!foundData)
        return false;

    // The data area begins right after its header and runs to the end of the bytes. The walk has
    // already made sure that this header is complete, so the length may be zero but cannot wrap.
    const std::uint64_t dataLength = bytes.size() - (position + kHeaderSize);
    for (const TableLayout& table : tables) {
        const std::uint8_t* header = bytes.data() + table.header;
        // A count above the capacity has already made the image unusable, but its slots are still
        // checked for the listing. Taking the smaller number keeps those reads inside the slot
        // array that the walk has measured.
        unsigned count =
            std::min(LoadU16(header + kHeaderCountField), LoadU16(header + kHeaderCapacityField));
        CheckSlots(bytes.data(), table.name, table.header + kHeaderSize, count, dataLength,
                   problems);
    }
    if (!problems.usable())
        return false;
    // Pending changes, key counts and the undo log describe the former bytes, so they are dropped
    // together with them.
    image.bytes_ = std::move(bytes);
    image.tables_ = std::move(tables);
    image.datas_ = position;
    image.changes_.clear();
    image.keyCounts_.clear();
    image.DropUndo();
    return true;
}

int RecordImage::Find(const char* table) const {
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        if (tables_[t].name == table)
            return static_cast<int>(t);
    }
    return kNoTable;
}

unsigned RecordImage::Count(int table) const {
    if (table == kNoTable)
        return 0;
    return LoadU16(HeaderAt(table) + kHeaderCountField);
}

unsigned RecordImage::Capacity(int table) const {
    if (table == kNoTable)
        return 0;
    return LoadU16(HeaderAt(table) + kHeaderCapacityField);
}

// Indexes start at 1. A missing table or an index outside 1..count gives an all-zero slot, whose
// key 0 is what Rewrite takes as a refusal.
SlotEntry RecordImage::SlotAt(int table, unsigned index) const {
    if (table == kNoTable || index < 1 || index > Count(table))
        return {};
    return LoadSlot(bytes_.data() + SlotPosition(table, index));
}

// The size tested is the one the caller asks for, not the one stored in the slot, and the limit is
// the end of the data area.
bool RecordImage::BodyInside(const SlotEntry& slot, std::size_t size) const {
    return std::uint64_t{slot.offset} + size <= DataLength();
}

// The pointer leads into the image's own bytes. A later change may copy them out of the file view
// or move the buffer, so it must not be kept across one.
const std::uint8_t* RecordImage::Body(int table, unsigned index, std::size_t size) const {
    if (table == kNoTable || index < 1 || index > Count(table))
        return nullptr;
    SlotEntry slot = SlotAt(table, index);
    if (!BodyInside(slot, size))
        return nullptr;
    return bytes_.data() + DataStart() + slot.offset;
}

// Scans the slots in order and returns the first match, or 0 when there is none, which is never a
// valid index. Key 0 is refused without a scan.
unsigned RecordImage::IndexOfKey(int table, std::uint32_t key) const {
    if (table == kNoTable || key == 0)
        return 0;
    const unsigned count = Count(table);
    const std::uint8_t* slot = bytes_.data() + SlotPosition(table, 1) + kSlotKeyField;
    for (unsigned i = 1; i <= count; ++i, slot += kSlotSize) {
        if (LoadU32(slot) == key)
            return i;
    }
    return 0;
}

// The first question about a table counts the keys of all its slots, and later ones only look them
// up. Insert and Delete keep the counts current through CountKey.
bool RecordImage::HasKey(int table, std::uint32_t key) const {
    if (table == kNoTable)
        return false;
    keyCounts_.resize(tables_.size());
    std::unique_ptr<KeyCounts>& counts = keyCounts_[static_cast<std::size_t>(table)];
    if (!counts) {
        counts = std::make_unique<KeyCounts>();
        counts->reserve(Count(table) * 2u);
        for (unsigned i = 1; i <= Count(table); ++i)
            ++(*counts)[SlotAt(table, i).key];
    }
    return counts->contains(key);
}

// Does nothing until HasKey has built the table's counts, since they are then taken from the slots
// themselves. Numbers are kept rather than a plain set because Load accepts duplicate keys, and
// deleting one of two must leave the key known.
void RecordImage::CountKey(int table, std::uint32_t key, int delta) {
    const auto t = static_cast<std::size_t>(table);
    if (t >= keyCounts_.size() || !keyCounts_[t])
        return;
    KeyCounts& counts = *keyCounts_[t];
    if (delta > 0) {
        ++counts[key];
        return;
    }
    auto found = counts.find(key);
    if (found != counts.end() && --found->second == 0)
        counts.erase(found);
}

// Overwrites the body where it lies and leaves its slot as it is, so key, index, offset and stored
// size stay the same. The old bytes must be saved before the copy, or Undo would restore the new
// ones.
bool RecordImage::Rewrite(int table, unsigned index, const void* buffer, std::size_t size) {
    SlotEntry slot = SlotAt(table, index);
    if (slot.key == 0 || !BodyInside(slot, size))
        return false;
    const std::size_t position = DataStart() + slot.offset;
    Save(position, size);
    std::memcpy(MutableBytes() + position, buffer, size);
    Note(position, size);
    return true;
}

// Insert adds one to both counters, while Delete lowers only the first, as the body stays in the
// data area. Three inserts and one delete from an empty image leave 2 and 3.
void RecordImage::AddToDataCounters(int countDelta, int capacityDelta) {
    // Both counters span every table and are never used to locate anything; they run modulo
    // 2^16 like the stored field, so a large ledger never makes an operation fail on them.
    Save(datas_, kHeaderSize);
    std::uint8_t* header = MutableBytes() + datas_;
    StoreU16(header + kHeaderCountField,
             static_cast<std::uint16_t>(LoadU16(header + kHeaderCountField) + countDelta));
    StoreU16(header + kHeaderCapacityField,
             static_cast<std::uint16_t>(LoadU16(header + kHeaderCapacityField) + capacityDelta));
}

// Opens room for n slots at the end of the table's slot array and returns where that room starts.
// Callers must pass a valid table and an n that keeps the capacity within 65535. They also note
// the changed ranges themselves, as Insert still has a slot to write.
std::size_t RecordImage::MoveTailForGrowth(int table, unsigned n) {
    // The tail moves back n slots. The bytes left in the n new slots are those the file held
    // there before the move: the start of the old tail, and zeros where the file was extended
    // past its old end.
    const std::size_t start = SlotArrayEnd(table);
    const std::size_t tail = bytes_.size() - start;
    const std::size_t shift = std::size_t{n} * kSlotSize;
    // The tail and the header are saved at their old positions, before anything moves.
    Save(start, tail);
    Save(tables_[table].header, kHeaderSize);
    std::vector<std::uint8_t>& bytes = bytes_.Writable();
    bytes.resize(bytes.size() + shift);
    // Source and target overlap, which memmove allows. The pointers are taken after the resize
    // because that may have moved the buffer.
    std::memmove(bytes.data() + start + shift, bytes.data() + start, tail);
    StoreU16(HeaderAt(table) + kHeaderCapacityField,
             static_cast<std::uint16_t>(Capacity(table) + n));
    // Headers of later tables and of the data area move by the same distance, 120 bytes for ten
    // slots. Slot offsets need no change because they count from the start of the data area, which
    // moves along with the bodies.
    for (std::size_t t = static_cast<std::size_t>(table) + 1; t < tables_.size(); ++t)
        tables_[t].header += shift;
    datas_ += shift;
    return start;
}

// The two ranges together cover everything from the start of the move to the new end of the image.
void RecordImage::NoteMove(std::size_t start, std::size_t oldLength) {
    // The part past the old end goes first: when the disk is full that write fails before any
    // existing byte has moved.
    Note(oldLength, bytes_.size() - oldLength);
    Note(start, oldLength - start);
}

bool RecordImage::GrowTable(int table, unsigned n) {
    // Written as a subtraction from the limit, so a huge n cannot wrap the sum and slip through.
    // Growing by 0 succeeds and changes nothing.
    if (table == kNoTable || n > kMaxTableCount - Capacity(table))
        return false;
    if (n == 0)
        return true;
    const std::size_t oldLength = bytes_.size();
    const std::size_t start = MoveTailForGrowth(table, n);
    NoteMove(start, oldLength);
    Note(tables_[table].header, kHeaderSize);
    return true;
}

// Appends the body, claims the slot after the last one and raises the count, growing a full table
// first. All refusals come before the first change, and the new index is given only on success. A
// key already in the table is not refused here.
bool RecordImage::Insert(int table, const void* buffer, std::size_t size, std::uint32_t key,
                         unsigned* newIndex) {
    if (table == kNoTable || key == 0)
        return false;
    const unsigned count = Count(table);
    const unsigned capacity = Capacity(table);
    if (count >= kMaxTableCount || count > capacity)
        return false;
    if (DataLength() + std::uint64_t{size} > kMaxDataAreaLength)
        return false;

    // Taken before the body is appended, so that a growth counts the new body among the bytes past
    // the old end.
    const std::size_t oldLength = bytes_.size();
    // 1. the data-area counters
    AddToDataCounters(+1, +1);
    // 2. the body, appended
    const std::size_t bodyPosition = bytes_.size();
    // Must be read before the append. With 100 bytes in the data area the new body gets offset
    // 100, and a 40-byte body then makes the area 140 bytes long.
    const auto offset = static_cast<std::uint32_t>(DataLength());
    // The buffer must not point into this image, because the append may move the bytes it would be
    // reading from.
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t>& bytes = bytes_.Writable();
    bytes.insert(bytes.end(), in, in + size);
    // 4. the table's count, then growth when the table was full
    Save(tables_[table].header, kHeaderSize);
    StoreU16(HeaderAt(table) + kHeaderCountField, static_cast<std::uint16_t>(count + 1));
    // A full table grows by ten slots, or by what is left up to the limit. At capacity 65530 that
    // is five, and the count test above ensures it is at least one.
    const bool full = count == capacity;
    std::size_t moveStart = 0;
    if (full)
        moveStart = MoveTailForGrowth(table, std::min(kGrowthStep, kMaxTableCount - capacity));
    // 5. the slot at the new last index
    const std::size_t slot = SlotPosition(table, count + 1);
    Save(slot, kSlotSize);
    StoreSlot(MutableBytes() + slot, {offset, key, static_cast<std::uint32_t>(size)});
    if (newIndex)
        *newIndex = count + 1;
    CountKey(table, key, +1);

    // The table's count goes last, so an interrupted write leaves at worst a body without a
    // slot and changed data-area counters, which later reads ignore. (A growth moves the tail in
    // place and cannot be made safe that way.)
    if (full) {
        // The moved range already holds the new body, the data-area counters and the new slot,
        // which in a full table lies exactly where the move starts. None of them needs a note of
        // its own.
        NoteMove(moveStart, oldLength);
    } else {
        // This position holds only because no growth has shifted the data area since the append.
        Note(bodyPosition, size);
        Note(datas_, kHeaderSize);
        Note(slot, kSlotSize);
    }
    Note(tables_[table].header, kHeaderSize);
    return true;
}

// Removes the slot and closes the gap, so every later record's index drops by one. The body stays
// behind in the data area, where DeadBytes counts it unless another slot still covers it.
bool RecordImage::Delete(int table, unsigned index) {
    const unsigned count = Count(table);
    if (table == kNoTable || index < 1 || index > count)
        return false;
    // The key has to be read before the slots move, since afterwards this index belongs to the
    // next record.
    CountKey(table, SlotAt(table, index).key, -1);
    AddToDataCounters(-1, 0);
    Note(datas_, kHeaderSize);
    Save(tables_[table].header, kHeaderSize);
    StoreU16(HeaderAt(table) + kHeaderCountField, static_cast<std::uint16_t>(count - 1));
    if (index < count) {
        // Slots index+1..count move one place down; the old last slot keeps its bytes. They go
        // to disk before the count, so an interrupted delete never hides a live record.
        const std::size_t to = SlotPosition(table, index);
        // Deleting slot 2 of 5 moves slots 3 to 5, which is 36 bytes, into places 2 to 4. The old
        // last slot is not written to, so saving just these 36 bytes is enough for Undo.
        const std::size_t length = std::size_t{count - index} * kSlotSize;
        Save(to, length);
        std::uint8_t* bytes = MutableBytes();
        std::memmove(bytes + to, bytes + to + kSlotSize, length);
        Note(to, length);
    }
    Note(tables_[table].header, kHeaderSize);
    return true;
}

// Exchanges slots at a shrinking distance until no pair is out of order; ten records use gaps 5, 2
// and 1. Bodies stay where they are and keys travel with their slots, but indexes change and equal
// records may trade places. The order must be consistent: a pair that compares greater both ways
// would be swapped without end.
bool RecordImage::Sort(int table, std::size_t size, const RecordOrder& compare) {
    const unsigned n = Count(table);
    if (n < 2)
        return true;
    // Each body is checked before the first swap, because compare gets bare pointers and reads up
    // to size bytes behind them. One bad slot refuses the sort with nothing changed.
    for (unsigned i = 1; i <= n; ++i) {
        if (!Body(table, i, size))
            return false;
    }
    // Asked for before any pointer is formed, since it may copy the file view into a new buffer.
    // Save only reads the image, so the pointers stay valid through the loops.
    std::uint8_t* bytes = MutableBytes();
    const std::uint8_t* data = bytes + DataStart();
    auto slotAt = [&](unsigned i) { return bytes + SlotPosition(table, i); };
    unsigned lowest = n + 1;
    unsigned highest = 0;
    bool saved = false;
    unsigned gap = n;
    while (gap > 1) {
        gap /= 2;
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (unsigned i = 1; i <= n - gap; ++i) {
                std::uint8_t* a = slotAt(i);
                std::uint8_t* b = slotAt(i + gap);
                if (compare(data + LoadU32(a + kSlotOffsetField),
                            data + LoadU32(b + kSlotOffsetField)) <= 0)
                    continue;
                if (!saved) {
                    // Swaps move slots only; the whole slot array is saved once, at the first.
                    Save(SlotPosition(table, 1), std::size_t{n} * kSlotSize);
                    saved = true;
                }
                std::swap_ranges(a, a + kSlotSize, b);
                swapped = true;
                lowest = std::min(lowest, i);
                highest = std::max(highest, i + gap);
            }
        }
    }
    // Zero means that nothing was swapped and nothing has to be written. Otherwise one range spans
    // all touched slots; 3 as lowest and 6 as highest give four slots, or 48 bytes.
    if (highest != 0)
        Note(SlotPosition(table, lowest), std::size_t{highest - lowest + 1} * kSlotSize);
    return true;
}

// Lists the tables in directory order and adds the data area's header last, with its two counters
// in place of count and capacity.
std::vector<TableInfo> RecordImage::Directory() const {
    std::vector<TableInfo> directory;
    if (bytes_.empty())
        return directory;
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const int table = static_cast<int>(t);
        directory.push_back({tables_[t].name, static_cast<std::uint16_t>(Count(table)),
                             static_cast<std::uint16_t>(Capacity(table))});
    }
    const std::uint8_t* header = bytes_.data() + datas_;
    directory.push_back({kDataAreaName, LoadU16(header + kHeaderCountField),
                         LoadU16(header + kHeaderCapacityField)});
    return directory;
}

// Measures what no slot covers by sweeping the bodies in order of offset. Bytes shared by several
// bodies count once: 0-10, 5-20 and 30-40 cover 30, so an area of 50 has 20 dead.
std::uint64_t RecordImage::DeadBytes() const {
    if (bytes_.empty())
        return 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> live;
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const int table = static_cast<int>(t);
        for (unsigned i = 1; i <= Count(table); ++i) {
            SlotEntry slot = SlotAt(table, i);
            live.emplace_back(slot.offset, std::uint64_t{slot.offset} + slot.size);
        }
    }
    std::sort(live.begin(), live.end());
    std::uint64_t covered = 0;
    std::uint64_t reached = 0;
    for (const auto& [begin, end] : live) {
        const std::uint64_t from = std::max(begin, reached);
        if (end > from)
            covered += end - from;
        reached = std::max(reached, end);
    }
    // The cap keeps the unsigned subtraction from wrapping below zero.
    return DataLength() - std::min<std::uint64_t>(covered, DataLength());
}

// Hands the ranges over and leaves the list empty, so none is given out twice. They are to be
// written in the order in which they were noted, as Insert, Delete and NoteMove count on that.
std::vector<ByteRange> RecordImage::TakeChanges() {
    std::vector<ByteRange> changes;
    changes.swap(changes_);
    return changes;
}

// Must run before the bytes change, and does nothing unless an undo is under way. The saved bytes
// of all ranges lie end to end in one buffer, and each range remembers where its own begin.
void RecordImage::Save(std::size_t offset, std::size_t length) {
    if (!undoing_ || length == 0)
        return;
    undoRanges_.push_back({{offset, length}, undoBytes_.size()});
    undoBytes_.insert(undoBytes_.end(), bytes_.data() + offset, bytes_.data() + offset + length);
}

// Starts a fresh log and discards an earlier one, so undo does not nest. Table positions are
// copied because a growth alters them outside the bytes. Changes still untaken from before this
// call would be lost in an Undo, which clears the whole list.
void RecordImage::BeginUndo() {
    DropUndo();
    undoing_ = true;
    undoLength_ = bytes_.size();
    undoTables_ = tables_;
    undoDatas_ = datas_;
}

void RecordImage::Undo() {
    if (!undoing_)
        return;
    if (undoRanges_.empty() && bytes_.size() == undoLength_) {
        // Nothing changed (a refused mutation): the key sets are still right.
        changes_.clear();
        DropUndo();
        return;
    }
    // Latest first, so where a place was changed twice its bytes from before the change win.
    std::vector<std::uint8_t>& bytes = bytes_.Writable();
    // An insert that grows its table shows why: the saved tail holds counters already raised, and
    // the header saved before it then puts the old ones back.
    for (auto saved = undoRanges_.rbegin(); saved != undoRanges_.rend(); ++saved)
        std::memcpy(bytes.data() + saved->range.offset, undoBytes_.data() + saved->at,
                    saved->range.length);
    // The cut comes after the copying, because a saved tail can reach past the old length when it
    // includes a body appended just before the growth.
    bytes.resize(undoLength_);
    tables_ = undoTables_;
    datas_ = undoDatas_;
    changes_.clear();
    // The key sets may hold keys of undone inserts; they are rebuilt when next asked for.
    keyCounts_.clear();
    DropUndo();
}

void RecordImage::DropUndo() {
    undoing_ = false;
    undoRanges_.clear();
    undoBytes_.clear();
    // Clearing a vector leaves its memory allocated, so a large buffer has to be given back
    // explicitly.
    if (undoBytes_.capacity() > kKeptUndoCapacity)
        undoBytes_.shrink_to_fit();
}

} // namespace tb
