// The display format of the date picker in the regional date order and separator.
#pragma once

#include <string>

namespace tb {

// A QDateTimeEdit format such as "dd/MM/yyyy" for a regional date order (kDateOrder…) and
// separator; an unknown order shows day-month-year, as the ledger's own dates do.
std::string QtDateFormat(char order, char separator);

} // namespace tb
