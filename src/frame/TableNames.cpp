// Names, keys and list positions of the records of a table.
#include "frame/TableNames.h"

#include "ledger/RecordText.h"

namespace tb {

namespace {

// Builds the lists of names and keys that screens show for a ledger table. RecordRows picks the
// table and RowsOf walks it once, adding a key and a name for each record visited, so index i
// means the same record in both vectors. The rows are a snapshot, while KeyAtPosition and
// PositionOfKey ask the ledger's tables at the moment of the call.
template <typename Record> TableRows RowsOf(const Table<Record>& table) {
    TableRows rows;
    table.ForEach([&](unsigned, std::uint32_t key, const Record& record) {
        rows.keys.push_back(key);
        rows.names.push_back(LoadText(record.name));
    });
    return rows;
}

} // namespace

std::uint32_t TableRows::KeyAt(int position) const {
    // The sign is tested before the cast, because -1 would turn into a huge index.
    if (position < 0 || static_cast<std::size_t>(position) >= keys.size())
        return 0;
    return keys[static_cast<std::size_t>(position)];
}

int TableRows::PositionOf(std::uint32_t key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

TableRows RecordRows(CTallyApp& app, TableId table) {
    const LedgerTables& tables = app.tables();
    switch (table) {
    case TableId::Accounts:
        return RowsOf(tables.accounts);
    case TableId::Modes:
        return RowsOf(tables.modes);
    case TableId::Currencies:
        return RowsOf(tables.currencies);
    case TableId::IncomeTypes:
        return RowsOf(tables.incomeTypes);
    // Expense types double as the fallback: a TableId not listed above gets their rows too.
    default:
        return RowsOf(tables.expenseTypes);
    }
}

std::vector<std::string> RecordNames(CTallyApp& app, TableId table) {
    return RecordRows(app, table).names;
}

std::uint32_t KeyAtPosition(CTallyApp& app, TableId table, int position) {
    return app.tables().KeyAtPosition(table, position);
}

int PositionOfKey(CTallyApp& app, TableId table, std::uint32_t key) {
    return app.tables().PositionOfKey(table, key);
}

} // namespace tb
