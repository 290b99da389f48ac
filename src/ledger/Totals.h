// The month-to-date totals of every account and of all accounts together, and the share texts
// of the review screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

// A share at or past this many percent is shown as "...%".
inline constexpr int kShareShownLimit = 1000;

// One summary: an account's, or (key 0) the all-accounts entry. Amounts are in the display
// currency; spent is positive.
struct TotalsEntry {
    std::uint32_t accountKey = 0;
    std::string name; // UTF-8
    std::uint32_t optionFlags = 0;
    Amount remained = 0; // the balance at the end of the previous month
    Amount income = 0;   // the month's income up to the end of today
    Amount spent = 0;    // the month's expenses up to the end of today

    bool IsAllAccounts() const { return accountKey == 0; }
    bool Included() const { return (optionFlags & kAccountInGrandTotal) != 0; }
    Amount Thus() const { return remained + income; }
    Amount Balance() const { return Thus() - spent; }
};

// Every account in table order, then the all-accounts entry named allAccountsName, from one pass
// over the operations. The remained figures count every operation; reconciledOnly restricts the
// month's income and spent to reconciled operations.
std::vector<TotalsEntry> ComputeTotals(const LedgerTables& tables, const LedgerTerms& terms,
                                       LedgerDate now, std::uint32_t displayCurrency,
                                       bool reconciledOnly, const std::string& allAccountsName);

// The balances of the account entries whose include-in-grand-total bit is set.
Amount GrandTotal(const std::vector<TotalsEntry>& entries);

// part * 100 / whole plus one half, integer part, in double precision; nothing when whole is 0.
// Values past the int range are held at its ends so no conversion overflows.
std::optional<int> SharePercent(double part, double whole);

// The Totals share of spent in thus: "N/A" when thus is not positive, "...%" from 1000 %.
std::string SpentShareText(Amount spent, Amount thus);

} // namespace tb
