// Balances and period sums: single-precision additions in record order, archives first.
#include "ledger/Balances.h"

#include <unordered_map>

#include "ledger/CTallyApp.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

void Apply(Amount& sum, const OperationRecord& operation, Amount amount) {
    if (operation.flags & kOpIncome)
        sum += amount;
    else
        sum -= amount;
}

} // namespace

Amount ArchiveBalance(const AccountRecord& account, LedgerDate now, LedgerDate instant) {
    Amount sum = 0;
    for (unsigned slot = 0; slot < kArchiveSlots; ++slot) {
        if (FirstOfMonthBefore(now, static_cast<int>(slot) + 1) <= instant)
            sum += account.monthArchive[slot];
    }
    return sum;
}

void AddToBalance(Amount& sum, const OperationRecord& operation, Amount amount,
                  const LedgerTerms& terms, LedgerDate instant) {
    if (terms.EffectiveDateOf(operation) <= instant)
        Apply(sum, operation, amount);
    if (!(operation.flags & kOpRepetitive))
        return;
    OperationRecord copy = operation;
    LedgerDate next = 0;
    bool hasNext = NextOccurrence(operation, next);
    copy.date = next;
    while (hasNext && terms.EffectiveDateOf(copy) <= instant && HasRepetitionLeft(copy)) {
        Apply(sum, operation, amount);
        hasNext = NextOccurrence(copy, next);
        copy.date = next;
        if (!RepeatsIndefinitely(copy))
            --copy.repeatsLeft;
    }
}

Amount OperationPeriodAmount(const OperationRecord& operation, Amount factor,
                             const LedgerTerms& terms, LedgerDate from, LedgerDate to) {
    const Amount amount = operation.amount * factor;
    if (!(operation.flags & kOpRepetitive)) {
        const LedgerDate effective = terms.EffectiveDateOf(operation);
        return from <= effective && effective <= to ? amount : 0;
    }
    Amount sum = 0;
    OperationRecord copy = operation;
    for (;;) {
        const LedgerDate effective = terms.EffectiveDateOf(copy);
        if (effective > to)
            break;
        if (effective >= from)
            sum += amount;
        LedgerDate next = 0;
        if (!NextOccurrence(copy, next))
            break;
        copy.date = next;
        if (!RepeatsIndefinitely(copy))
            --copy.repeatsLeft;
    }
    return sum;
}

Amount Balance(CTallyApp& app, std::uint32_t accountKey, LedgerDate instant) {
    AccountRecord account{};
    if (!app.GetAccount(accountKey, account))
        return 0;
    const CLedgerFile& ledger = app.ledger();
    const LedgerTerms terms = LedgerTerms::Load(ledger);
    Amount sum = ArchiveBalance(account, app.Now(), instant);
    const unsigned count = ledger.Count(kOperationTable);
    OperationRecord operation{};
    for (unsigned i = 1; i <= count; ++i) {
        if (!ledger.Read(i, kOperationTable, &operation, sizeof operation) ||
            operation.accountKey != accountKey)
            continue;
        const Amount amount = operation.amount * terms.ConversionFactor(operation.currencyIndex,
                                                                        account.currencyIndex);
        AddToBalance(sum, operation, amount, terms, instant);
    }
    return sum;
}

Amount OperationPeriodAmount(CTallyApp& app, const OperationRecord& operation,
                             std::uint32_t currencyIndex, LedgerDate from, LedgerDate to) {
    LedgerTerms terms;
    ModeRecord mode{};
    if (!(operation.flags & kOpTransfer) && app.GetMode(operation.modeKey, mode))
        terms.SetDebit(operation.modeKey, DebitTerms{mode.debitDay, mode.debitDelayDays});
    const Amount factor = app.ConversionFactor(operation.currencyIndex, currencyIndex);
    return OperationPeriodAmount(operation, factor, terms, from, to);
}

std::vector<AccountBalance> AccountBalances(CTallyApp& app, LedgerDate instant) {
    const CLedgerFile& ledger = app.ledger();
    const LedgerTerms terms = LedgerTerms::Load(ledger);
    const LedgerDate now = app.Now();

    std::vector<AccountBalance> balances;
    std::vector<std::uint32_t> currencyOf;
    std::unordered_map<std::uint32_t, std::size_t> slotOf;
    const unsigned accounts = ledger.Count(kAccountTable);
    for (unsigned i = 1; i <= accounts; ++i) {
        AccountRecord account{};
        if (!ledger.Read(i, kAccountTable, &account, sizeof account))
            continue;
        AccountBalance entry;
        entry.name = LoadText(account.name);
        entry.key = ledger.KeyAt(i, kAccountTable);
        entry.currencyIndex = account.currencyIndex;
        CurrencyRecord currency{};
        if (account.currencyIndex < kCurrencyCount &&
            ledger.Read(account.currencyIndex + 1, kCurrencyTable, &currency, sizeof currency))
            entry.isoCode = IsoCurrencyCode(currency.isoNumber);
        entry.balance = ArchiveBalance(account, now, instant);
        slotOf.emplace(entry.key, balances.size());
        balances.push_back(std::move(entry));
    }

    const unsigned count = ledger.Count(kOperationTable);
    OperationRecord operation{};
    for (unsigned i = 1; i <= count; ++i) {
        if (!ledger.Read(i, kOperationTable, &operation, sizeof operation))
            continue;
        auto slot = slotOf.find(operation.accountKey);
        if (slot == slotOf.end())
            continue;
        AccountBalance& entry = balances[slot->second];
        const Amount amount =
            operation.amount * terms.ConversionFactor(operation.currencyIndex, entry.currencyIndex);
        AddToBalance(entry.balance, operation, amount, terms, instant);
    }
    return balances;
}

} // namespace tb
