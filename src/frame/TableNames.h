// The lists screens fill from the ledger's tables: the names of a table's records in table order,
// with the key of each row. A list acts on a row through its key, never through its position: a
// record that cannot be read is left out and the positions after it move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb {

// The names of a table's records in table order (accounts, modes, expense or income types, or
// currencies), as UTF-8.
std::vector<std::string> RecordNames(CTallyApp& app, TableId table);

// The rows of a list of a table's records: names and keys side by side, in table order.
struct TableRows {
    std::vector<std::uint32_t> keys;
    std::vector<std::string> names; // UTF-8
    // The key of the row at a list position; 0 for none.
    std::uint32_t KeyAt(int position) const;
    // The list position of the row with this key; -1 when no row has it.
    int PositionOf(std::uint32_t key) const;
};
TableRows RecordRows(CTallyApp& app, TableId table);

// The key of the record at a list position, 0 for no record.
std::uint32_t KeyAtPosition(CTallyApp& app, TableId table, int position);
// The list position of the record with this key; -1 when it is not in the table.
int PositionOfKey(CTallyApp& app, TableId table, std::uint32_t key);

} // namespace tb
