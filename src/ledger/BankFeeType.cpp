// The bank-fee type, recognised by its name.
#include "ledger/BankFeeType.h"

#include "ledger/RecordText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

bool IsBankFeeTypeName(std::string_view utf8Name) {
    return CompareNoCase(utf8Name, LoadString(kBankFeeTypeName)) == 0;
}

bool IsBankFeeType(const TypeRecord& type) {
    return IsBankFeeTypeName(LoadText(type.name));
}

} // namespace tb
