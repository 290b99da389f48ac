// Options the review commands share: the display currency by its ISO code.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "ledger/CTallyApp.h"

namespace tb {

// The currency index of an ISO code such as "EUR" (any case); the ledger's display currency for
// an empty code; nothing, with a message on err, for a code the currency table does not hold.
std::optional<std::uint32_t> CurrencyOption(CTallyApp& app, const std::string& code,
                                            std::ostream& err);
// The ISO code of a currency index; empty when the table has no code for it.
std::string CurrencyCode(const CTallyApp& app, std::uint32_t index);

} // namespace tb
