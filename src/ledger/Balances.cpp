// Balances and period sums: single-precision additions in record order, archives first.
#include "ledger/Balances.h"

#include "ledger/CurrencyCodes.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Occurrences.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// The sign comes from the flag alone, so amount arrives unsigned: on a sum of 100, an amount of 30
// gives 130 for an income and 70 for an expense.
void Apply(Amount& sum, const OperationRecord& operation, Amount amount) {
    // sum + amount * -1 is exactly sum - amount; written without a branch, since incomes and
    // expenses come in no order the processor could learn.
    static constexpr Amount kSign[2] = {-1, 1};
    // Comparing with 0 turns the masked flag into an index of exactly 0 or 1, whichever bit
    // kOpIncome occupies.
    sum += amount * kSign[(operation.flags & kOpIncome) != 0];
}

} // namespace

Amount ArchiveBalance(const AccountRecord& account, LedgerDate now, LedgerDate instant) {
    Amount sum = 0;
    for (unsigned slot = 0; slot < kArchiveSlots; ++slot) {
        // With now in May and instant on 10 March, slot 0 starts on 1 April and is left out, while
        // slot 1 starts on 1 March and counts, as do the older slots.
        if (FirstOfMonthBefore(now, static_cast<int>(slot) + 1) <= instant)
            sum += account.monthArchive[slot];
    }
    return sum;
}

void AddToBalance(Amount& sum, const OperationRecord& operation, Amount amount,
                  const LedgerTerms& terms, LedgerDate instant) {
    AddToBalance(sum, operation, terms.EffectiveDateOf(operation), amount, terms, instant);
}

void AddToBalance(Amount& sum, const OperationRecord& operation, LedgerDate ownEffective,
                  Amount amount, const LedgerTerms& terms, LedgerDate instant) {
    // The range opens at 0, so the whole past up to instant is taken. Each occurrence is a
    // separate addition, which keeps the rounding the same for every caller.
    ForEachOccurrence(operation, ownEffective, terms, 0, instant,
                      [&](const OperationRecord&, LedgerDate) { Apply(sum, operation, amount); });
}

Amount OperationPeriodAmount(const OperationRecord& operation, Amount factor,
                             const LedgerTerms& terms, LedgerDate from, LedgerDate to) {
    return OperationPeriodAmount(operation, terms.EffectiveDateOf(operation), factor, terms, from,
                                 to);
}

Amount OperationPeriodAmount(const OperationRecord& operation, LedgerDate ownEffective,
                             Amount factor, const LedgerTerms& terms, LedgerDate from,
                             LedgerDate to) {
    // The factor is applied once, before summing. Incomes and expenses both add up as they stand
    // here; SumTypeOperations gives the result its sign.
    const Amount amount = operation.amount * factor;
    Amount sum = 0;
    ForEachOccurrence(operation, ownEffective, terms, from, to,
                      [&](const OperationRecord&, LedgerDate) { sum += amount; });
    return sum;
}

Amount Balance(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
               std::uint32_t accountKey, LedgerDate instant) {
    AccountRecord account{};
    if (!tables.accounts.ReadKey(accountKey, account))
        return 0;
    // Float addition depends on its order: the archive must come first and the operations must
    // follow in table order, or the result could differ in its last digits from AccountBalances.
    Amount sum = ArchiveBalance(account, now, instant);
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        if (operation.accountKey != accountKey)
            return;
        // Each amount is converted before it is added, so the sum stays in the account's currency
        // throughout.
        const Amount amount = operation.amount * terms.ConversionFactor(operation.currencyIndex,
                                                                        account.currencyIndex);
        AddToBalance(sum, operation, amount, terms, instant);
    });
    return sum;
}

std::vector<AccountBalance> AccountBalances(const LedgerTables& tables, const LedgerTerms& terms,
                                            LedgerDate now, LedgerDate instant) {
    AccountBalanceWalk walk(tables, terms, now, instant);
    tables.operations.ForEach(
        [&](unsigned, std::uint32_t, const OperationRecord& operation) { walk.Add(operation); });
    // balances() returns a reference, so without the move the whole vector would be copied out of
    // a walk that is about to end.
    return std::move(walk.balances());
}

AccountBalanceWalk::AccountBalanceWalk(const LedgerTables& tables, const LedgerTerms& terms,
                                       LedgerDate now, LedgerDate instant)
    : terms_(terms), instant_(instant) {
    tables.accounts.ForEach([&](unsigned, std::uint32_t key, const AccountRecord& account) {
        AccountBalance entry;
        entry.name = LoadText(account.name);
        entry.key = key;
        entry.currencyIndex = account.currencyIndex;
        CurrencyRecord currency{};
        // currencyIndex counts from 0 but table rows count from 1, so index 0 reads row 1. An
        // index out of range, or a row that cannot be read, leaves isoCode empty.
        if (account.currencyIndex < kCurrencyCount &&
            tables.currencies.Read(account.currencyIndex + 1, currency))
            entry.isoCode = IsoCurrencyCode(currency.isoNumber);
        entry.balance = ArchiveBalance(account, now, instant);
        // Before the push, size() is the position this entry is about to take. Positions are
        // stored rather than pointers because the vector moves its entries as it grows.
        slotOf_.Emplace(entry.key, balances_.size());
        balances_.push_back(std::move(entry));
    });
}

void AccountBalanceWalk::Add(const OperationRecord& operation, LedgerDate ownEffective) {
    const std::size_t* slot = slotOf_.Find(operation.accountKey);
    // An operation whose account is not in the table counts towards no balance.
    if (!slot)
        return;
    AccountBalance& entry = balances_[*slot];
    const Amount amount =
        operation.amount * terms_.ConversionFactor(operation.currencyIndex, entry.currencyIndex);
    AddToBalance(entry.balance, operation, ownEffective, amount, terms_, instant_);
}

bool BalanceAlertDue(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                     std::uint32_t accountKey) {
    AccountRecord account{};
    if (!tables.accounts.ReadKey(accountKey, account) ||
        !(account.optionFlags & kAccountBalanceAlert))
        return false;
    // The flag decides the sign of the limit: a stored 200 without it means -200, a limit below
    // zero.
    const Amount limit =
        (account.optionFlags & kAccountLimitPositive) ? account.alertLimit : -account.alertLimit;
    // The end of the day is used so that operations effective later today already count.
    const Amount balance = Balance(tables, terms, now, accountKey, EndOfDay(now));
    if (account.optionFlags & kAccountAlertWhenAbove)
        return balance > limit;
    // Both comparisons are strict, so a balance exactly at the limit raises no alert.
    return balance < limit;
}

} // namespace tb
