// The maintenance pass: effective flags, due repetitions with their fees and transfer links, and
// the start-of-run sequence.
#include "ledger/Maintenance.h"

#include "ledger/Amounts.h"
#include "ledger/BankFee.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerNames.h"
#include "ledger/LedgerTerms.h"
#include "ledger/OperationChanges.h"
#include "ledger/RecordText.h"
#include "ledger/RollOver.h"

namespace tb {

namespace {

// An occurrence generated in this pass and the series operation it came from.
struct Occurrence {
    OperationRecord record;
    std::uint32_t sourceKey;
    std::uint32_t sourceTwinKey;
};

// A transfer half stored by this pass, still to be linked with the other half of its date.
struct StoredHalf {
    OperationRecord record;
    std::uint32_t key;
    unsigned index;
    std::uint32_t sourceKey;
    std::uint32_t sourceTwinKey;
    bool linked = false;
};

void SetRepetitive(OperationRecord& operation, bool repetitive) {
    if (repetitive)
        operation.flags |= kOpRepetitive;
    else
        operation.flags &= static_cast<std::uint8_t>(~kOpRepetitive);
}

// Asks only for accounts with the operation alert; without a prompt everything is kept.
bool Keep(const LedgerTables& tables, const MaintenanceContext& context,
          const OperationRecord& operation, DuePrompt* prompt) {
    if (!prompt)
        return true;
    AccountRecord account{};
    if (!tables.accounts.ReadKey(operation.accountKey, account) ||
        !(account.optionFlags & kAccountOperationAlert))
        return true;
    return prompt->Keep(DuePromptText(tables, context, operation));
}

WriteResult Link(Table<OperationRecord>& operations, StoredHalf& half, std::uint32_t otherKey) {
    half.record.twinKey = otherKey;
    half.linked = true;
    return operations.Rewrite(half.index, half.record);
}

bool IsPartner(const StoredHalf& a, const StoredHalf& b) {
    return !b.linked && &a != &b && b.sourceKey == a.sourceTwinKey &&
           b.sourceTwinKey == a.sourceKey && b.record.date == a.record.date;
}

// A half stored unlinked by an earlier pass over the other account: same series and date, the
// other direction.
bool IsStoredPartner(const OperationRecord& stored, const StoredHalf& half) {
    return (stored.flags & kOpTransfer) && stored.twinKey == 0 && half.record.seriesKey != 0 &&
           stored.seriesKey == half.record.seriesKey && stored.date == half.record.date &&
           (stored.flags & kOpIncome) != (half.record.flags & kOpIncome);
}

// Generated halves of a repeated transfer would otherwise keep the twinKey of the series'
// halves, so deleting one would delete a record of another date. Each is linked to the half
// generated for the same date from the other series half; a half without one stays unlinked.
WriteResult LinkTransferHalves(Table<OperationRecord>& operations,
                               std::vector<StoredHalf>& halves) {
    WriteResult result = WriteResult::Done();
    bool unlinked = false;
    for (StoredHalf& half : halves) {
        if (half.linked)
            continue;
        for (StoredHalf& other : halves) {
            if (IsPartner(half, other)) {
                if (!(result = Link(operations, half, other.key)) ||
                    !(result = Link(operations, other, half.key)))
                    return result;
                break;
            }
        }
        unlinked = unlinked || !half.linked;
    }
    if (!unlinked)
        return result;
    const unsigned count = operations.Count();
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord stored{};
        if (!operations.Read(i, stored))
            continue;
        const std::uint32_t storedKey = operations.KeyAt(i);
        for (StoredHalf& half : halves) {
            if (half.linked || half.key == storedKey || !IsStoredPartner(stored, half))
                continue;
            stored.twinKey = half.key;
            if (!(result = Link(operations, half, storedKey)) ||
                !(result = operations.Rewrite(i, stored)))
                return result;
            break;
        }
    }
    return result;
}

} // namespace

std::vector<OperationRecord> DueOccurrences(const OperationRecord& series, LedgerDate cutoff) {
    std::vector<OperationRecord> due;
    OperationRecord occurrence = series;
    LedgerDate next = 0;
    bool hasNext = NextOccurrence(occurrence, next);
    while (hasNext && next <= cutoff && HasRepetitionLeft(occurrence)) {
        occurrence.date = next;
        SetRepetitive(occurrence, true);
        hasNext = NextOccurrence(occurrence, next);
        // Only the last due occurrence carries the series on.
        SetRepetitive(occurrence, !(hasNext && next <= cutoff));
        if (!RepeatsIndefinitely(occurrence))
            --occurrence.repeatsLeft;
        due.push_back(occurrence);
    }
    if (!due.empty() && HasRepetitionLeft(due.back()))
        SetRepetitive(due.back(), true);
    return due;
}

std::string DuePromptText(const LedgerTables& tables, const MaintenanceContext& context,
                          const OperationRecord& operation) {
    // A missing account or type shows an empty name rather than hiding the operation.
    AccountRecord account{};
    const bool hasAccount = tables.accounts.ReadKey(operation.accountKey, account);
    TypeRecord type{};
    const bool hasType =
        tables.types((operation.flags & kOpIncome) != 0).ReadKey(operation.typeKey, type);
    return (hasAccount ? LoadText(account.name) : std::string()) + " : " +
           ModeName(tables, operation.modeKey) + " " +
           (hasType ? LoadText(type.name) : std::string()) + "\n" +
           FormatAmount(operation.amount, context.regional) + " " +
           FormatDate(context.terms.EffectiveDateOf(operation), false, context.regional) + "\n" +
           LoadText(operation.memo);
}

namespace {

// The pass itself, inside the change that RunMaintenance opens.
WriteResult MaintenancePass(LedgerTables& tables, const MaintenanceContext& context,
                            std::uint32_t accountKey, DuePrompt* prompt) {
    Table<OperationRecord>& operations = tables.operations;
    const LedgerDate now = context.now;
    const LedgerDate cutoff = EndOfDay(now);
    WriteResult result = WriteResult::Done();

    // 1. One walk: flags set in place; deletions and new occurrences wait, so indexes stay valid.
    std::vector<std::uint32_t> dropped;
    std::vector<Occurrence> occurrences;
    const unsigned count = operations.Count();
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord operation{};
        if (!operations.Read(i, operation))
            continue;
        if (accountKey != 0 && operation.accountKey != accountKey)
            continue;
        if (!(operation.flags & kOpEffective) && context.terms.EffectiveDateOf(operation) <= now) {
            operation.flags |= kOpEffective;
            if (!(result = operations.Rewrite(i, operation)))
                return result;
            if (!Keep(tables, context, operation, prompt))
                dropped.push_back(operations.KeyAt(i));
        }
        if (!(operation.flags & kOpRepetitive))
            continue;
        std::vector<OperationRecord> due = DueOccurrences(operation, cutoff);
        if (due.empty())
            continue;
        SetRepetitive(operation, false);
        if (!(result = operations.Rewrite(i, operation)))
            return result;
        const std::uint32_t key = operations.KeyAt(i);
        for (const OperationRecord& record : due)
            occurrences.push_back({record, key, operation.twinKey});
    }

    // 2. Dropped operations go with their transfer twins (already gone when both were dropped).
    for (std::uint32_t key : dropped) {
        if (unsigned index = operations.IndexOf(key)) {
            if (!(result = DeleteOperationWithTwin(tables, index)))
                return result;
        }
    }

    // 3. New occurrences in the order generated, each followed by its fee.
    std::vector<StoredHalf> halves;
    for (const Occurrence& occurrence : occurrences) {
        if (!Keep(tables, context, occurrence.record, prompt))
            continue;
        OperationRecord record = occurrence.record;
        const bool isTransfer = (record.flags & kOpTransfer) != 0;
        if (isTransfer)
            record.twinKey = 0;
        const WriteResult stored = operations.Insert(record);
        if (!stored)
            return stored;
        if (isTransfer)
            halves.push_back({record, stored.key(), stored.index(), occurrence.sourceKey,
                              occurrence.sourceTwinKey});
        OperationRecord fee{};
        if (BankFeeFor(tables, record, fee) && !(result = operations.Insert(fee)))
            return result;
    }
    return LinkTransferHalves(operations, halves);
}

} // namespace

WriteResult RunMaintenance(LedgerTables& tables, const MaintenanceContext& context,
                           std::uint32_t accountKey, DuePrompt* prompt) {
    return tables.Apply([&] { return MaintenancePass(tables, context, accountKey, prompt); });
}

WriteResult StartOfRunMaintenance(CTallyApp& app, DuePrompt* prompt) {
    if (!app.HasLedger())
        return WriteResult::Failed(FileError{FileCause::Generic, {}});
    const WriteResult maintained = app.RunMaintenance(0, prompt);
    if (!maintained)
        return maintained;
    const LedgerDate now = app.Now();
    // A roll-over that could not be written leaves lastStartTime, so the next start tries again.
    if (MonthsElapsed(app.settings().lastStartTime, now) != 0 && !MonthRollOver(app))
        return WriteResult::Failed(app.HasLedger() ? LastWriteError(app.ledger())
                                                   : FileError{FileCause::Generic, {}});
    app.settings().lastStartTime = now;
    return app.SaveSettings();
}

std::string MaintenanceFailureMessage(const std::string& path, const WriteResult& failed) {
    if (IsTableFull(failed))
        return "The ledger " + path + " is full: it holds " + std::to_string(kMaxTableCount) +
               " operations, the most it can hold, so the due operations and repetitions could "
               "not be stored. Nothing was changed.\nTo make room, export the operations, then "
               "shorten the history (Options, History) so that the next month's roll-over folds "
               "the old operations into the monthly archives, or delete old operations.";
    return "The start-of-run maintenance could not be written to " + path +
           "; the ledger is left as it was before it.\n" + failed.Message();
}

} // namespace tb
