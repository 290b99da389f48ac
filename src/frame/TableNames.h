// The lists screens fill from the ledger's tables: the names of a table's records in table order,
// and the key at a list position. A list position p is record index p + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb {

// The names of a table's records in table order (accounts, modes, expense or income types, or
// currencies), as UTF-8.
std::vector<std::string> RecordNames(CTallyApp& app, TableId table);

// The key of the record at a list position, 0 for no record.
std::uint32_t KeyAtPosition(CTallyApp& app, TableId table, int position);
// The list position of the record with this key; -1 when it is not in the table.
int PositionOfKey(CTallyApp& app, TableId table, std::uint32_t key);

} // namespace tb
