// The ISO 4217 table of the currencies the ledger knows.
#include "ledger/CurrencyCodes.h"

#include <algorithm>
#include <iterator>

namespace tb {

namespace {

struct CurrencyCode {
    std::uint16_t isoNumber;
    const char* code;
};

// Sorted by number.
constexpr CurrencyCode kCodes[] = {
    {36, "AUD"},  {40, "ATS"},  {56, "BEF"},  {124, "CAD"}, {208, "DKK"}, {246, "FIM"},
    {250, "FRF"}, {276, "DEM"}, {300, "GRD"}, {344, "HKD"}, {348, "HUF"}, {372, "IEP"},
    {380, "ITL"}, {392, "JPY"}, {442, "LUF"}, {528, "NLG"}, {578, "NOK"}, {620, "PTE"},
    {702, "SGD"}, {724, "ESP"}, {752, "SEK"}, {756, "CHF"}, {826, "GBP"}, {840, "USD"},
    {952, "XOF"}, {978, "EUR"},
};

// The binary search below relies on this order, so a row added in the wrong place stops the build
// instead of making some codes impossible to find.
static_assert(std::is_sorted(std::begin(kCodes), std::end(kCodes),
                             [](const CurrencyCode& a, const CurrencyCode& b) {
                                 return a.isoNumber < b.isoNumber;
                             }));

} // namespace

const char* IsoCurrencyCode(std::uint16_t isoNumber) {
    // The search stops at the first entry not below the number, which need not be a match: 100
    // lands on 124 and gives the empty text. A number above 978 reaches the end, which must be
    // tested before the entry is read.
    auto it = std::lower_bound(
        std::begin(kCodes), std::end(kCodes), isoNumber,
        [](const CurrencyCode& entry, std::uint16_t number) { return entry.isoNumber < number; });
    if (it == std::end(kCodes) || it->isoNumber != isoNumber)
        return "";
    return it->code;
}

} // namespace tb
