// Month-to-date totals: one walk of the operations gives both the previous month's closing
// balances and the month's income and spending.
#include "ledger/Totals.h"

#include <cmath>
#include <limits>

#include "ledger/Balances.h"
#include "ledger/KeyMap.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Occurrences.h"
#include "ledger/RecordText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

// Fills one entry per account and then appends the all-accounts entry. The account walk gives each
// account a slot shared by three parallel vectors, and the operations walk finds that slot by
// account key. Each operation goes into the closing balance in the account's currency, and into
// the month's income or spending in the display currency. Closing balances are converted only
// after that walk, when they are complete. The functions below work on the results: a grand total
// over the flagged accounts, and a share of spending as a number or text.
std::vector<TotalsEntry> ComputeTotals(const LedgerTables& tables, const LedgerTerms& terms,
                                       LedgerDate now, std::uint32_t displayCurrency,
                                       bool reconciledOnly, const std::string& allAccountsName) {
    const LedgerDate monthStart = FirstOfMonthBefore(now, 0);
    // The previous month's last second; the month's figures count after it, up to today's end.
    const LedgerDate previousEnd = monthStart == 0 ? 0 : monthStart - 1;
    const LedgerDate todayEnd = EndOfDay(now);

    std::vector<TotalsEntry> entries;
    std::vector<Amount> closing;                // balance at previousEnd, account's currency
    std::vector<std::uint32_t> accountCurrency; // each entry's account currency
    KeyMap<std::size_t> slotOf;
    tables.accounts.ForEach([&](unsigned, std::uint32_t key, const AccountRecord& account) {
        TotalsEntry entry;
        entry.accountKey = key;
        entry.name = LoadText(account.name);
        entry.optionFlags = account.optionFlags;
        // The slot is the size before the push, so entries, closing and accountCurrency must all
        // grow exactly once per visit to stay aligned.
        slotOf.Emplace(key, entries.size());
        entries.push_back(std::move(entry));
        closing.push_back(ArchiveBalance(account, now, previousEnd));
        accountCurrency.push_back(account.currencyIndex);
    });

    TotalsEntry all;
    all.name = allAccountsName;
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        // Operations of an account no longer in table A count nowhere, as in a balance.
        const std::size_t* slot = slotOf.Find(operation.accountKey);
        if (!slot)
            return;
        const std::size_t at = *slot;
        const Amount inAccount =
            operation.amount * terms.ConversionFactor(operation.currencyIndex, accountCurrency[at]);
        const LedgerDate effective = terms.EffectiveDateOf(operation);
        // This comes before the date and reconciled filters, so an unreconciled operation still
        // reaches the remained figure.
        AddToBalance(closing[at], operation, effective, inAccount, terms, previousEnd);
        if (effective <= previousEnd || effective > todayEnd)
            return;
        if (reconciledOnly && !(operation.flags & kOpReconciled))
            return;
        const Amount value =
            operation.amount * terms.ConversionFactor(operation.currencyIndex, displayCurrency);
        TotalsEntry& entry = entries[at];
        // The income flag picks the side, not the sign of the amount.
        if (operation.flags & kOpIncome) {
            entry.income += value;
            all.income += value;
        } else {
            entry.spent += value;
            all.spent += value;
        }
    });

    // The running total of the remained figures, in table order.
    for (std::size_t at = 0; at < entries.size(); ++at) {
        // Accounts can differ in currency, so each balance is converted before it joins the common
        // sum.
        entries[at].remained =
            closing[at] * terms.ConversionFactor(accountCurrency[at], displayCurrency);
        all.remained += entries[at].remained;
    }
    // Appended after the loop, which would otherwise add the all-accounts entry to itself.
    entries.push_back(std::move(all));
    return entries;
}

Amount GrandTotal(const std::vector<TotalsEntry>& entries) {
    Amount sum = 0;
    for (const TotalsEntry& entry : entries) {
        // The all-accounts entry already holds the accounts' sums and would count them twice.
        if (!entry.IsAllAccounts() && entry.Included())
            sum += entry.Balance();
    }
    return sum;
}

std::optional<int> SharePercent(double part, double whole) {
    if (whole == 0)
        return std::nullopt;
    // Adding one half before cutting rounds positive shares: 2 of 3 gives 66.67, then 67.17, then
    // 67.
    const double share = std::trunc(part * 100 / whole + 0.5);
    // NaN compares false with both limits below, so it has to leave before the cast to int.
    if (std::isnan(share))
        return std::nullopt;
    if (share >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (share <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(share);
}

std::string SpentShareText(Amount spent, Amount thus) {
    if (!(thus > 0))
        return LoadString(kNotApplicableText);
    const std::optional<int> share = SharePercent(spent, thus);
    // 50 of 200 shows "25%", while 2000 of 200 reaches 1000 and shows "...%".
    if (!share || *share >= kShareShownLimit)
        return "...%";
    return std::to_string(*share) + "%";
}

} // namespace tb
