// An import staging file as the bank file readers use it.
#include "ledger/ImportStaging.h"

#include "ledger/Records.h"
#include "storage/RecordFormat.h"

namespace tb {

namespace {

constexpr unsigned kRowsPerChange = 4096;
// The staging file's table of imported operations carries the operation table's name.
constexpr const char* kStagedTable = TableName(TableId::Operations);

} // namespace

ImportStaging::ImportStaging(FileSystem& files, RandomSource& random, std::string path)
    : file_(files, random, std::move(path)) {}

bool ImportStaging::Create() {
    if (!file_.Create() || !file_.Open())
        return false;
    for (const TableInfo& table : file_.Directory()) {
        if (table.name == kStagedTable)
            capacity_ = table.capacity;
    }
    return true;
}

bool ImportStaging::Append(const void* row, std::size_t size) {
    if (size != kImportedOperationSize || !file_.IsOpen())
        return false;
    const unsigned count = file_.Count(kStagedTable);
    if (count >= kMaxTableCount)
        return false;
    if (count >= capacity_) {
        // The engine grows a full table by 10 slots, moving the whole data area (and writing it
        // again) each time. A statement that fills the first slots is a long one: the table grows
        // once to the most it can hold (12 bytes a slot, under 800 KB), so rows never move again.
        const unsigned growth = kMaxTableCount - capacity_;
        if (!file_.GrowTable(kStagedTable, growth))
            return false;
        capacity_ += growth;
    }
    // Rows go in by the thousand: one journaled change each, not a journal per row.
    if (!file_.InChange() && !file_.BeginChange())
        return false;
    if (!file_.Insert(kStagedTable, row, size))
        return false;
    return ++pending_ < kRowsPerChange || Flush();
}

bool ImportStaging::Flush() {
    pending_ = 0;
    return !file_.InChange() || file_.CommitChange();
}

bool ImportStaging::Read(unsigned index, void* row, std::size_t size) const {
    return file_.Read(index, kStagedTable, row, size);
}

unsigned ImportStaging::Count() const {
    return file_.Count(kStagedTable);
}

bool ImportStaging::Close() {
    const bool flushed = Flush();
    file_.Close();
    return flushed;
}

bool ImportStaging::Remove() {
    // Rows not yet written are dropped with the file.
    if (file_.InChange())
        file_.RollbackChange();
    pending_ = 0;
    return file_.RemoveFile();
}

} // namespace tb
