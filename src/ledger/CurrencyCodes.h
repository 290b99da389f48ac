// ISO 4217 alphabetic codes of the currencies' numeric codes.
#pragma once

#include <cstdint>

namespace tb {

// "EUR" for 978 and so on; an empty text for a number outside the table.
const char* IsoCurrencyCode(std::uint16_t isoNumber);

} // namespace tb
