// Balances of accounts and the amounts operations contribute to periods, in single precision.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/KeyMap.h"
#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

// The archived part of a balance: slot k counts from the first day of the month k + 1 months
// before now's month. The running sum starts here.
Amount ArchiveBalance(const AccountRecord& account, LedgerDate now, LedgerDate instant);
// Adds to sum the operation's own occurrence and its projected repetitions whose effective dates
// are not later than instant; amount is the operation's amount in the account's currency.
void AddToBalance(Amount& sum, const OperationRecord& operation, Amount amount,
                  const LedgerTerms& terms, LedgerDate instant);
// Sum of the operation's unsigned amounts (own and projected occurrences) effective in
// [from, to], each the amount times factor.
Amount OperationPeriodAmount(const OperationRecord& operation, Amount factor,
                             const LedgerTerms& terms, LedgerDate from, LedgerDate to);
// The same two, given the operation's own effective date (terms.EffectiveDateOf(operation)) by a
// walk that needs it for both.
void AddToBalance(Amount& sum, const OperationRecord& operation, LedgerDate ownEffective,
                  Amount amount, const LedgerTerms& terms, LedgerDate instant);
Amount OperationPeriodAmount(const OperationRecord& operation, LedgerDate ownEffective,
                             Amount factor, const LedgerTerms& terms, LedgerDate from,
                             LedgerDate to);

// The account's balance at instant in its own currency; 0 for an unknown account. The archive
// slots count back from now's month.
Amount Balance(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
               std::uint32_t accountKey, LedgerDate instant);

// True when the account's balance alert is on and today's closing balance passes its limit.
bool BalanceAlertDue(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                     std::uint32_t accountKey);

struct AccountBalance {
    std::string name; // UTF-8
    std::uint32_t key = 0;
    std::uint32_t currencyIndex = 0;
    std::string isoCode;
    Amount balance = 0;
};

// Every account in table order with its balance at instant, from one walk of the operations;
// each balance is exactly what Balance gives.
std::vector<AccountBalance> AccountBalances(const LedgerTables& tables, const LedgerTerms& terms,
                                            LedgerDate now, LedgerDate instant);

// The same balances gathered one operation at a time, for a walk over the operations that also
// does other work: Add every operation in table order, then read balances().
class AccountBalanceWalk {
  public:
    AccountBalanceWalk(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                       LedgerDate instant);
    void Add(const OperationRecord& operation) {
        Add(operation, terms_.EffectiveDateOf(operation));
    }
    // ownEffective: terms.EffectiveDateOf(operation), known to the caller.
    void Add(const OperationRecord& operation, LedgerDate ownEffective);
    std::vector<AccountBalance>& balances() { return balances_; }

  private:
    const LedgerTerms& terms_;
    LedgerDate instant_;
    std::vector<AccountBalance> balances_;
    KeyMap<std::size_t> slotOf_;
};

} // namespace tb
