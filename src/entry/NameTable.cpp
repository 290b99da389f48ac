// The unique-name rule of the name tables.
#include "entry/NameTable.h"

#include <vector>

#include "ledger/RecordText.h"

namespace tb {

namespace {

// The record size of table A, B, C or D; 0 for any other table.
std::size_t NameRecordSize(std::string_view table) {
    if (table == kAccountTable)
        return sizeof(AccountRecord);
    if (table == kModeTable)
        return sizeof(ModeRecord);
    if (table == kExpenseTypeTable || table == kIncomeTypeTable)
        return sizeof(TypeRecord);
    return 0;
}

} // namespace

bool IsNameTaken(CTallyApp& app, const char* table, std::string_view utf8Name,
                 std::uint32_t ownKey) {
    const std::size_t size = NameRecordSize(table);
    if (size == 0)
        return false;
    const std::string wanted = NarrowText(utf8Name);
    CLedgerFile& file = app.ledger();
    std::vector<char> body(size);
    const unsigned count = file.Count(table);
    for (unsigned index = 1; index <= count; ++index) {
        // Every name table starts with its name field.
        if (!file.Read(index, table, body.data(), size))
            continue;
        std::string_view stored(body.data(), FieldLength(body.data(), kNameSize));
        if (CompareNoCase(stored, wanted) != 0)
            continue;
        if (ownKey == 0 || file.KeyAt(index, table) != ownKey)
            return true;
    }
    return false;
}

} // namespace tb
