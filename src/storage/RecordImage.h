// The bytes of a record file held in memory, with the format's operations applied to them.
//
// RecordImage does no I/O. Every change follows the format's step-by-step algorithm on the bytes,
// so the image is byte for byte the file the algorithm would leave; each mutator also notes the
// byte ranges it changed, in the order they should reach the disk (see TakeChanges). A mutator
// that fails changes nothing.
//
// While an undo log is kept (BeginUndo), every mutator first saves the bytes it is about to
// overwrite; Undo puts them back last-first and cuts the image to its length at BeginUndo. The
// log holds only what changed, so a change of one record costs a few dozen bytes, and a growth
// the tail it moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "storage/ImageBytes.h"
#include "storage/RecordFormat.h"

namespace tb {

class RecordImage {
  public:
    static constexpr int kNoTable = -1;

    // An empty image: no tables, no "Datas" header. Only Empty() and Load() make usable ones.
    RecordImage() = default;

    // A fresh directory: one header per name with count and capacity 0, then "Datas".
    static RecordImage Empty(const std::vector<std::string>& tableNames);

    // Validates bytes as a record file. Fills image and returns true when the file is usable
    // (structure sound enough to operate on). Each problem found, fatal or not, is appended to
    // problems (one line each) when given; keys are checked only then.
    [[nodiscard]] static bool Load(ImageBytes bytes, RecordImage& image,
                                   std::vector<std::string>* problems);
    [[nodiscard]] static bool Load(std::vector<std::uint8_t> bytes, RecordImage& image,
                                   std::vector<std::string>* problems) {
        return Load(ImageBytes(std::move(bytes)), image, problems);
    }

    std::span<const std::uint8_t> Bytes() const { return bytes_.Span(); }
    // Whether the image still reads the file's view: nothing has changed it since Load.
    bool ReadsFileView() const { return bytes_.IsView(); }
    std::size_t DataStart() const { return datas_ + kHeaderSize; }
    std::size_t DataLength() const { return bytes_.size() - DataStart(); }

    // The table's position in the directory (0-based), or kNoTable; "Datas" is not a table.
    int Find(const char* table) const;
    unsigned Count(int table) const;
    unsigned Capacity(int table) const;
    // The slot at index (1-based); all zero outside 1..count.
    SlotEntry SlotAt(int table, unsigned index) const;
    // The size bytes at the body of record index; null outside 1..count or past the data area.
    const std::uint8_t* Body(int table, unsigned index, std::size_t size) const;
    // First index whose key equals key; 0 for key 0 or not found.
    unsigned IndexOfKey(int table, std::uint32_t key) const;
    // Calls visit(index, key, body) for each record 1..Count (as counted at the start) whose size
    // bytes lie inside the data area, in index order; a visit returning false ends the walk. Each
    // step reads the image afresh, so a visit may change the file (records gone are skipped). Kept
    // in the header: a report walks tens of thousands of records, and a call per record shows.
    template <typename Visit> void ForEachBody(int table, std::size_t size, Visit&& visit) const {
        if (table == kNoTable)
            return;
        const unsigned count = Count(table);
        for (unsigned index = 1; index <= count; ++index) {
            const std::uint8_t* bytes = bytes_.data();
            if (index > LoadU16(bytes + tables_[table].header + kHeaderCountField))
                return;
            const std::uint8_t* slot = bytes + SlotPosition(table, index);
            const std::uint32_t offset = LoadU32(slot + kSlotOffsetField);
            if (std::uint64_t{offset} + size > DataLength())
                continue;
            if (!visit(index, LoadU32(slot + kSlotKeyField), bytes + DataStart() + offset))
                return;
        }
    }
    // Whether a slot 1..count holds key; after the first call for a table, a kept set of its keys
    // answers in constant time (drawing keys asks this on every insert).
    bool HasKey(int table, std::uint32_t key) const;

    [[nodiscard]] bool Rewrite(int table, unsigned index, const void* buffer, std::size_t size);
    // Appends a body and its slot {offset, key, size}; key must be non-zero. Refuses a full table
    // (kMaxTableCount records) and a data area that would pass 32-bit offsets.
    [[nodiscard]] bool Insert(int table, const void* buffer, std::size_t size, std::uint32_t key,
                              unsigned* newIndex);
    [[nodiscard]] bool Delete(int table, unsigned index);
    // Adds n slots; refuses when the capacity would pass kMaxTableCount.
    [[nodiscard]] bool GrowTable(int table, unsigned n);
    using RecordOrder = std::function<int(const void* a, const void* b)>;
    // The Shell sort with bubble passes over slots 1..count; fails (unchanged) when a body lies
    // outside the data area.
    [[nodiscard]] bool Sort(int table, std::size_t size, const RecordOrder& compare);

    std::vector<TableInfo> Directory() const;
    std::uint64_t DeadBytes() const;

    // The ranges changed since the last call, in write order.
    std::vector<ByteRange> TakeChanges();

    // Starts an undo log: Undo will bring back the image as it is now.
    void BeginUndo();
    bool KeepingUndo() const { return undoing_; }
    // Restores the image saved by BeginUndo, drops pending changes and ends the log.
    void Undo();
    // Ends the log, keeping the image as it is.
    void DropUndo();
    // The image's length at BeginUndo.
    std::size_t UndoBaseLength() const { return undoLength_; }
    // Calls visit(offset, oldBytes, length) for each saved range, in the order they were saved.
    template <typename Visit> void ForEachSaved(Visit visit) const {
        for (const SavedRange& saved : undoRanges_)
            visit(saved.range.offset, undoBytes_.data() + saved.at, saved.range.length);
    }

  private:
    struct TableLayout {
        std::string name;
        std::size_t header = 0; // byte position of the table header
    };

    // The bytes to change; the first change copies a file view into a buffer of the image's own.
    std::uint8_t* MutableBytes() { return bytes_.Writable().data(); }
    std::uint8_t* HeaderAt(int table) { return MutableBytes() + tables_[table].header; }
    const std::uint8_t* HeaderAt(int table) const { return bytes_.data() + tables_[table].header; }
    std::size_t SlotPosition(int table, unsigned index) const {
        return tables_[table].header + kHeaderSize + (index - 1) * kSlotSize;
    }
    std::size_t SlotArrayEnd(int table) const {
        return tables_[table].header + kHeaderSize + Capacity(table) * kSlotSize;
    }
    bool BodyInside(const SlotEntry& slot, std::size_t size) const;
    void AddToDataCounters(int countDelta, int capacityDelta);
    // Keeps the table's key set, when there is one, in step with an insert or delete.
    void CountKey(int table, std::uint32_t key, int delta);
    // Moves everything after the table's slot array n slots further; returns where the move began.
    std::size_t MoveTailForGrowth(int table, unsigned n);
    void Note(std::size_t offset, std::size_t length) { changes_.push_back({offset, length}); }
    // Saves the bytes at offset before they are overwritten, while an undo log is kept.
    void Save(std::size_t offset, std::size_t length);
    // Notes the bytes from start to the end after a growth that began with oldLength bytes.
    void NoteMove(std::size_t start, std::size_t oldLength);

    ImageBytes bytes_;
    std::vector<TableLayout> tables_;
    std::size_t datas_ = 0; // byte position of the "Datas" header
    std::vector<ByteRange> changes_;
    // The undo log: saved ranges in the order they were changed, their old bytes back to back.
    struct SavedRange {
        ByteRange range;
        std::size_t at = 0; // where its old bytes start in undoBytes_
    };
    bool undoing_ = false;
    std::size_t undoLength_ = 0;
    std::vector<TableLayout> undoTables_;
    std::size_t undoDatas_ = 0;
    std::vector<SavedRange> undoRanges_;
    std::vector<std::uint8_t> undoBytes_;
    // Per table, once asked for: how many slots 1..count hold each key.
    using KeyCounts = std::unordered_map<std::uint32_t, unsigned>;
    mutable std::vector<std::unique_ptr<KeyCounts>> keyCounts_;
};

} // namespace tb
