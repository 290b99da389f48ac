// Names, keys and list positions of the records of a table.
#include "frame/TableNames.h"

#include "ledger/RecordText.h"

namespace tb {

namespace {

template <typename Record> std::vector<std::string> NamesOf(const Table<Record>& table) {
    std::vector<std::string> names;
    table.ForEach([&](unsigned, std::uint32_t, const Record& record) {
        names.push_back(LoadText(record.name));
    });
    return names;
}

} // namespace

std::vector<std::string> RecordNames(CTallyApp& app, TableId table) {
    const LedgerTables& tables = app.tables();
    switch (table) {
    case TableId::Accounts:
        return NamesOf(tables.accounts);
    case TableId::Modes:
        return NamesOf(tables.modes);
    case TableId::Currencies:
        return NamesOf(tables.currencies);
    case TableId::IncomeTypes:
        return NamesOf(tables.incomeTypes);
    default:
        return NamesOf(tables.expenseTypes);
    }
}

std::uint32_t KeyAtPosition(CTallyApp& app, TableId table, int position) {
    return app.tables().KeyAtPosition(table, position);
}

int PositionOfKey(CTallyApp& app, TableId table, std::uint32_t key) {
    return app.tables().PositionOfKey(table, key);
}

} // namespace tb
