// The currency rates and deferred-debit terms that turn stored operations into counted figures.
#pragma once

#include <array>
#include <cstdint>

#include "ledger/KeyMap.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Records.h"

namespace tb {

class LedgerTables;

class LedgerTerms {
  public:
    // Reads table F and table B once; a long pass then needs no further reads for them.
    static LedgerTerms Load(const LedgerTables& tables);

    // to-rate / from-rate, exactly 1 for the same currency. An index without a readable row
    // converts nothing (factor 1). Asked once or twice per operation in every walk, so inline.
    Amount ConversionFactor(std::uint32_t fromIndex, std::uint32_t toIndex) const {
        if (fromIndex == toIndex)
            return 1;
        if (fromIndex >= kCurrencyCount || toIndex >= kCurrencyCount || !known_[fromIndex] ||
            !known_[toIndex])
            return 1;
        return Factor(perEuro_[fromIndex], perEuro_[toIndex]);
    }
    // The operation's mode's deferred debit; none for an unknown mode.
    DebitTerms DebitOf(std::uint32_t modeKey) const {
        const DebitTerms* terms = debits_.Find(modeKey);
        return terms ? *terms : DebitTerms{};
    }
    LedgerDate EffectiveDateOf(const OperationRecord& operation) const {
        // Most operations count from their own day: that case is asked once per operation in
        // every walk, so it is answered here (as EffectiveDate answers it) without the call.
        if (operation.flags & kOpTransfer)
            return StartOfDay(operation.date);
        const DebitTerms terms = DebitOf(operation.modeKey);
        if (terms.debitDay == kNoDeferredDebit && terms.debitDelayDays == 0)
            return StartOfDay(operation.date);
        return EffectiveDate(operation, terms);
    }

    void SetRate(std::uint32_t currencyIndex, Amount perEuro);
    void SetDebit(std::uint32_t modeKey, DebitTerms terms) { debits_.Assign(modeKey, terms); }

    // The rule shared with the single-pair service of the application object.
    static Amount Factor(Amount fromPerEuro, Amount toPerEuro) { return toPerEuro / fromPerEuro; }

  private:
    std::array<Amount, kCurrencyCount> perEuro_{};
    std::array<bool, kCurrencyCount> known_{};
    KeyMap<DebitTerms> debits_;
};

} // namespace tb
