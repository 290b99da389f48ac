// Options the review commands share: the display currency by its ISO code.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "ledger/CTallyApp.h"
#include "ledger/Recap.h"

namespace tb {

// The currency index of an ISO code such as "EUR" (any case); the ledger's display currency for
// an empty code; nothing, with a message on err, for a code the currency table does not hold.
std::optional<std::uint32_t> CurrencyOption(CTallyApp& app, const std::string& code,
                                            std::ostream& err);
// The analysis of the days from to to (YYYY-MM-DD) of one account by name (all accounts when
// empty), in the currency of that ISO code; nothing, with a message on err and the exit status in
// status, for a date, account or currency the ledger does not hold or a period that ends before
// it starts.
struct PeriodOptions {
    std::string from;
    std::string to;
    std::string account;
    std::string currency;
    bool income = false;
    bool reconciledOnly = false;
};
std::optional<RecapQuery> PeriodQuery(CTallyApp& app, const PeriodOptions& options,
                                      std::ostream& err, int& status);

// The ISO code of a currency index; empty when the table has no code for it.
std::string CurrencyCode(const CTallyApp& app, std::uint32_t index);

} // namespace tb
