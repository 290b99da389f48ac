// Currency rates and deferred-debit terms read once from the ledger.
#include "ledger/LedgerTerms.h"

#include <algorithm>

#include "storage/CDataFile.h"

namespace tb {

LedgerTerms LedgerTerms::Load(const CDataFile& ledger) {
    LedgerTerms terms;
    const unsigned currencies = std::min(ledger.Count(kCurrencyTable), kCurrencyCount);
    for (unsigned row = 0; row < currencies; ++row) {
        CurrencyRecord currency{};
        if (ledger.Read(row + 1, kCurrencyTable, &currency, sizeof currency))
            terms.SetRate(row, currency.perEuro);
    }
    const unsigned modes = ledger.Count(kModeTable);
    for (unsigned i = 1; i <= modes; ++i) {
        ModeRecord mode{};
        if (ledger.Read(i, kModeTable, &mode, sizeof mode))
            terms.SetDebit(ledger.KeyAt(i, kModeTable),
                           DebitTerms{mode.debitDay, mode.debitDelayDays});
    }
    return terms;
}

Amount LedgerTerms::ConversionFactor(std::uint32_t fromIndex, std::uint32_t toIndex) const {
    if (fromIndex == toIndex)
        return 1;
    if (fromIndex >= kCurrencyCount || toIndex >= kCurrencyCount || !known_[fromIndex] ||
        !known_[toIndex])
        return 1;
    return Factor(perEuro_[fromIndex], perEuro_[toIndex]);
}

DebitTerms LedgerTerms::DebitOf(std::uint32_t modeKey) const {
    auto it = debits_.find(modeKey);
    return it == debits_.end() ? DebitTerms{} : it->second;
}

void LedgerTerms::SetRate(std::uint32_t currencyIndex, Amount perEuro) {
    if (currencyIndex >= kCurrencyCount)
        return;
    perEuro_[currencyIndex] = perEuro;
    known_[currencyIndex] = true;
}

} // namespace tb
