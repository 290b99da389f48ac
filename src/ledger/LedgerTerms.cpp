// Currency rates and deferred-debit terms read once from the ledger.
#include "ledger/LedgerTerms.h"

#include <algorithm>

#include "ledger/LedgerTables.h"

namespace tb {

// Load fills one object through SetRate and SetDebit: rates go by row position, debit terms by
// mode key, the two ways an operation refers to them.
LedgerTerms LedgerTerms::Load(const LedgerTables& tables) {
    LedgerTerms terms;
    const unsigned currencies = std::min(tables.currencies.Count(), kCurrencyCount);
    for (unsigned row = 0; row < currencies; ++row) {
        CurrencyRecord currency{};
        // Rows count from 1 but rates from 0; an unreadable row stays unknown, so ConversionFactor
        // answers 1 for it.
        if (tables.currencies.Read(row + 1, currency))
            terms.SetRate(row, currency.perEuro);
    }
    tables.modes.ForEach([&](unsigned, std::uint32_t key, const ModeRecord& mode) {
        terms.SetDebit(key, DebitTerms{mode.debitDay, mode.debitDelayDays});
    });
    return terms;
}

void LedgerTerms::SetRate(std::uint32_t currencyIndex, Amount perEuro) {
    if (currencyIndex >= kCurrencyCount)
        return;
    perEuro_[currencyIndex] = perEuro;
    known_[currencyIndex] = true;
}

} // namespace tb
