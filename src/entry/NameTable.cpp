// The unique-name rule of the name tables.
#include "entry/NameTable.h"

#include "ledger/RecordText.h"

namespace tb {

namespace {

// Tells whether a name is already used in one of the name tables. IsNameTaken picks the table and
// NameTakenIn walks it, comparing the wanted name in its stored, narrow form. An own key of 0 lets
// every record count, as for a new one.
template <typename Record>
bool NameTakenIn(const Table<Record>& table, std::string_view utf8Name, std::uint32_t ownKey) {
    const std::string wanted = NarrowText(utf8Name);
    bool taken = false;
    table.ForEach([&](unsigned, std::uint32_t key, const Record& record) {
        const std::string_view stored(record.name, FieldLength(record.name, sizeof record.name));
        taken = CompareNoCase(stored, wanted) == 0 && (ownKey == 0 || key != ownKey);
        // Returning false ends the walk at the first match; going on would let the next record
        // overwrite the result.
        return !taken;
    });
    return taken;
}

} // namespace

bool IsNameTaken(CTallyApp& app, TableId table, std::string_view utf8Name, std::uint32_t ownKey) {
    const LedgerTables& tables = app.tables();
    switch (table) {
    case TableId::Accounts:
        return NameTakenIn(tables.accounts, utf8Name, ownKey);
    case TableId::Modes:
        return NameTakenIn(tables.modes, utf8Name, ownKey);
    case TableId::ExpenseTypes:
    case TableId::IncomeTypes:
        return NameTakenIn(tables.types(table == TableId::IncomeTypes), utf8Name, ownKey);
    default:
        return false;
    }
}

} // namespace tb
