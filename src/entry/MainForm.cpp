// List fills and list positions of the main screen's form.
#include "entry/MainForm.h"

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

int DestinationAccountPosition(int sourcePosition, int destinationPosition) {
    return destinationPosition >= sourcePosition ? destinationPosition + 1 : destinationPosition;
}

bool RepeatFitsList(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    const bool indefinitely = (repeatSettings & kRepeatIndefinitely) != 0;
    const bool monthly = (repeatSettings & kPeriodMask) == kPeriodMonth;
    return (repeatCount == 0 && !indefinitely) ||
           (monthly && repeatCount >= 0 && repeatCount <= kRepeatEntryLastCount);
}

int RepeatListEntry(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    if (repeatSettings & kRepeatIndefinitely)
        return kRepeatEntryIndefinitely;
    return repeatCount;
}

} // namespace tb
