// Names, keys and list positions of the records of a table.
#include "frame/TableNames.h"

#include <cstring>

#include "ledger/RecordText.h"

namespace tb {

namespace {

template <typename Record> std::vector<std::string> NamesOf(CTallyApp& app, const char* table) {
    std::vector<std::string> names;
    CLedgerFile& file = app.ledger();
    const unsigned count = file.Count(table);
    for (unsigned index = 1; index <= count; ++index) {
        Record record{};
        if (file.Read(index, table, &record, sizeof record))
            names.push_back(LoadText(record.name));
    }
    return names;
}

} // namespace

std::vector<std::string> RecordNames(CTallyApp& app, const char* table) {
    if (std::strcmp(table, kAccountTable) == 0)
        return NamesOf<AccountRecord>(app, table);
    if (std::strcmp(table, kModeTable) == 0)
        return NamesOf<ModeRecord>(app, table);
    if (std::strcmp(table, kCurrencyTable) == 0)
        return NamesOf<CurrencyRecord>(app, table);
    return NamesOf<TypeRecord>(app, table);
}

std::uint32_t KeyAtPosition(CTallyApp& app, const char* table, int position) {
    if (position < 0)
        return 0;
    return app.ledger().KeyAt(static_cast<unsigned>(position) + 1, table);
}

int PositionOfKey(CTallyApp& app, const char* table, std::uint32_t key) {
    if (key == 0)
        return -1;
    return static_cast<int>(app.ledger().IndexOfKey(key, table)) - 1;
}

} // namespace tb
