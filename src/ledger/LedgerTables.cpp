// Positions and counts of the ledger's tables by table id.
#include "ledger/LedgerTables.h"

namespace tb {

// Bridges zero-based list positions and the file's one-based indexes, where 0 stands for no
// record, and gives a failed write an error even when the file recorded no cause.
FileError LastWriteError(const CDataFile& file) {
    if (file.LastError().cause != FileCause::None)
        return file.LastError();
    return FileError{FileCause::Generic, file.Path()};
}

std::uint32_t LedgerTables::KeyAtPosition(TableId table, int position) const {
    if (position < 0)
        return 0;
    return file_->KeyAt(static_cast<unsigned>(position) + 1, TableName(table));
}

int LedgerTables::PositionOfKey(TableId table, std::uint32_t key) const {
    if (key == 0)
        return -1;
    // A key that is not found has index 0 and so becomes -1, while index 1 becomes position 0.
    return static_cast<int>(file_->IndexOfKey(key, TableName(table))) - 1;
}

unsigned LedgerTables::Count(TableId table) const {
    return file_->Count(TableName(table));
}

unsigned LedgerTables::IndexOf(TableId table, std::uint32_t key) const {
    return key == 0 ? 0 : file_->IndexOfKey(key, TableName(table));
}

std::uint32_t LedgerTables::KeyAt(TableId table, unsigned index) const {
    return file_->KeyAt(index, TableName(table));
}

} // namespace tb
