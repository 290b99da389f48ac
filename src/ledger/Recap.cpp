// The recap's rows: one pass over the operations, counting each occurrence as the period sums
// count it.
#include "ledger/Recap.h"

#include <cstdio>

#include "ledger/Balances.h"
#include "ledger/KeyMap.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/Occurrences.h"
#include "ledger/RecordText.h"
#include "ledger/Totals.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

void SetShares(Recap& recap) {
    for (RecapRow& row : recap.rows)
        row.share = SharePercent(row.sum, recap.total);
}

// The rows of the types or the modes, each with its sum; rows without money are left out.
// The same walk gathers the accounts' balances.
void GroupRows(const LedgerTables& tables, const LedgerTerms& terms, const RecapQuery& query,
               LedgerDate from, LedgerDate to, const std::string& transferText,
               AccountBalanceWalk& balances, Recap& recap) {
    KeyMap<std::size_t> rowOf;
    auto addRow = [&](std::uint32_t key, std::string name) {
        rowOf.Emplace(key, recap.rows.size());
        recap.rows.push_back(RecapRow{key, CutText(name, kRecapTextLimit), 0, std::nullopt});
    };
    if (query.byMode) {
        tables.modes.ForEach([&](unsigned, std::uint32_t key, const ModeRecord& mode) {
            addRow(key, LoadText(mode.name));
        });
        addRow(0, transferText);
    } else {
        tables.types(query.income)
            .ForEach([&](unsigned, std::uint32_t key, const TypeRecord& type) {
                addRow(key, LoadText(type.name));
            });
    }
    tables.operations.ForEach([&](unsigned, std::uint32_t, const OperationRecord& operation) {
        // Asked once for both walks of the operation's occurrences.
        const LedgerDate effective = terms.EffectiveDateOf(operation);
        balances.Add(operation, effective);
        if (!RecapCounts(query, operation))
            return;
        std::uint32_t key = query.byMode ? operation.modeKey : operation.typeKey;
        if (query.byMode && (operation.flags & kOpTransfer))
            key = 0;
        // An operation whose type or mode is gone has no row, and so no part in the total.
        const std::size_t* row = rowOf.Find(key);
        if (!row)
            return;
        const Amount factor =
            terms.ConversionFactor(operation.currencyIndex, query.displayCurrency);
        const Amount value = OperationPeriodAmount(operation, effective, factor, terms, from, to);
        recap.rows[*row].sum += value;
        recap.total += value;
    });
    std::erase_if(recap.rows, [](const RecapRow& row) { return row.sum == 0; });
}

// One row per occurrence of the type's operations in the period, walked as the period sums walk.
void OccurrenceRows(const LedgerTables& tables, const LedgerTerms& terms, const RecapQuery& query,
                    LedgerDate from, LedgerDate to, const RegionalSettings& regional,
                    Recap& recap) {
    tables.operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& operation) {
        if (operation.typeKey != query.typeFilter || !RecapCounts(query, operation))
            return;
        const Amount value = operation.amount *
                             terms.ConversionFactor(operation.currencyIndex, query.displayCurrency);
        const std::string memo = LoadText(operation.memo);
        ForEachOccurrence(
            operation, terms, from, to,
            [&](const OperationRecord& occurrence, LedgerDate effective) {
                // Only the stored occurrence is a record Modify can open.
                const bool stored = occurrence.date == operation.date;
                const std::string text = FormatDate(effective, false, regional) + " " + memo;
                recap.rows.push_back(RecapRow{stored ? key : 0, CutText(text, kRecapTextLimit),
                                              value, std::nullopt});
                recap.total += value;
            });
    });
}

} // namespace

Recap ComputeRecap(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                   const RecapQuery& query, const RegionalSettings& regional,
                   const std::string& transferText) {
    const LedgerDate from = StartOfDay(query.start);
    const LedgerDate to = EndOfDay(query.end);
    Recap recap;
    if (query.DrillDown()) {
        OccurrenceRows(tables, terms, query, from, to, regional, recap);
        SetShares(recap);
        return recap;
    }
    AccountBalanceWalk walk(tables, terms, now, query.end);
    GroupRows(tables, terms, query, from, to, transferText, walk, recap);
    SetShares(recap);

    Amount balance = 0;
    for (const AccountBalance& account : walk.balances()) {
        if (query.accountKey != 0 && account.key != query.accountKey)
            continue;
        balance +=
            account.balance * terms.ConversionFactor(account.currencyIndex, query.displayCurrency);
    }
    recap.balance = balance;
    return recap;
}

bool RecapCounts(const RecapQuery& query, const OperationRecord& operation) {
    if (query.accountKey != 0 && operation.accountKey != query.accountKey)
        return false;
    if (query.reconciledOnly && !(operation.flags & kOpReconciled))
        return false;
    return ((operation.flags & kOpIncome) != 0) == query.income;
}

std::string RecapShareText(const std::optional<int>& share) {
    if (!share)
        return LoadString(kNotApplicableText);
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", *share);
    return text;
}

std::string CutText(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        if (characters == limit)
            return text.substr(0, at);
        ++characters;
    }
    return text;
}

} // namespace tb
