// The expense type that receives generated bank fees. The ledger stores no marker for it: it is
// known by its name, and this is the one place that compares it.
#pragma once

#include <string_view>

#include "ledger/Records.h"

namespace tb {

// True for the name of the bank-fee type, "Banking fees", ignoring letter case as every name of
// the ledger's tables does.
bool IsBankFeeTypeName(std::string_view utf8Name);
// True for the expense type that receives bank fees.
bool IsBankFeeType(const TypeRecord& type);

} // namespace tb
