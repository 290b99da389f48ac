// Month-end balances: archive slots first, then the operations in record order, then the running
// total from the oldest listed month, all in single precision.
#include "ledger/MonthHistory.h"

#include <algorithm>

#include "ledger/LedgerCalendar.h"

namespace tb {

MonthHistory ComputeMonthHistory(const LedgerTables& tables, const LedgerTerms& terms,
                                 LedgerDate now, std::uint32_t accountKey, std::uint32_t currency,
                                 int historyMonths) {
    MonthHistory history;
    AccountRecord account{};
    if (!tables.accounts.ReadKey(accountKey, account))
        return history;
    const int nowMonth = MonthSerial(now);
    // An account created in now's month still lists the month before, which holds its opening.
    history.listed =
        std::clamp(nowMonth - MonthSerial(account.creationDate) + 1, 1, kHistoryMonthsListed);
    history.openable = std::clamp(historyMonths, 0, history.listed);
    const int oldest = history.listed - 1;

    std::array<Amount, kHistoryMonthsListed> sums{};
    const Amount factor = terms.ConversionFactor(account.currencyIndex, currency);
    for (int slot = 0; slot < kHistoryMonthsListed; ++slot)
        sums[static_cast<std::size_t>(slot)] = account.monthArchive[slot] * factor;
    sums[kHistoryMonthsListed - 1] += account.monthArchive[kOlderArchiveSlot] * factor;
    // Slots past the oldest listed month belong to its end balance (they are empty on a ledger
    // whose operations all follow the account's creation).
    for (int slot = history.listed; slot < kHistoryMonthsListed; ++slot) {
        sums[static_cast<std::size_t>(oldest)] += sums[static_cast<std::size_t>(slot)];
        sums[static_cast<std::size_t>(slot)] = 0;
    }

    const LedgerDate monthStart = FirstOfMonthBefore(now, 0);
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        if (operation.accountKey != accountKey)
            return;
        const LedgerDate effective = terms.EffectiveDateOf(operation);
        if (effective >= monthStart)
            return;
        // Operations still detailed after twelve months (no export yet) count in the oldest month.
        const int row = std::min(nowMonth - MonthSerial(effective) - 1, oldest);
        const Amount amount =
            operation.amount * terms.ConversionFactor(operation.currencyIndex, currency);
        Amount& sum = sums[static_cast<std::size_t>(row)];
        if (operation.flags & kOpIncome)
            sum += amount;
        else
            sum -= amount;
    });

    for (int row = oldest; row >= 1; --row)
        sums[static_cast<std::size_t>(row - 1)] += sums[static_cast<std::size_t>(row)];
    history.balances = sums;
    return history;
}

YearMonth HistoryRowMonth(LedgerDate now, int row) {
    const int serial = MonthSerial(now) - row - 1;
    return {serial / kMonthsPerYear, serial % kMonthsPerYear + 1};
}

} // namespace tb
