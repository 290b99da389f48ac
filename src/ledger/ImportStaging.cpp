// An import staging file as the bank file readers use it.
#include "ledger/ImportStaging.h"

#include "ledger/Records.h"
#include "storage/RecordFormat.h"

namespace tb {

ImportStaging::ImportStaging(FileSystem& files, RandomSource& random, std::string path)
    : file_(files, random, std::move(path)) {}

bool ImportStaging::Create() {
    if (!file_.Create() || !file_.Open())
        return false;
    for (const TableInfo& table : file_.Directory()) {
        if (table.name == kOperationTable)
            capacity_ = table.capacity;
    }
    return true;
}

bool ImportStaging::Append(const void* row, std::size_t size) {
    if (size != kImportedOperationSize || !file_.IsOpen())
        return false;
    const unsigned count = file_.Count(kOperationTable);
    if (count >= kMaxTableCount)
        return false;
    if (count >= capacity_) {
        // The engine grows a full table by 10 slots, moving the whole data area (and writing it
        // again) each time. A statement that fills the first slots is a long one: the table grows
        // once to the most it can hold (12 bytes a slot, under 800 KB), so rows never move again.
        const unsigned growth = kMaxTableCount - capacity_;
        if (!file_.GrowTable(kOperationTable, growth))
            return false;
        capacity_ += growth;
    }
    return file_.Insert(kOperationTable, row, size);
}

bool ImportStaging::Read(unsigned index, void* row, std::size_t size) const {
    return file_.Read(index, kOperationTable, row, size);
}

unsigned ImportStaging::Count() const {
    return file_.Count(kOperationTable);
}

void ImportStaging::Close() {
    file_.Close();
}

bool ImportStaging::Remove() {
    return file_.RemoveFile();
}

} // namespace tb
