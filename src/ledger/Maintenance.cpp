// The maintenance pass: effective flags, due repetitions with their fees and transfer links, and
// the start-of-run sequence.
#include "ledger/Maintenance.h"

#include "ledger/Amounts.h"
#include "ledger/BankFee.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"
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
bool Keep(CTallyApp& app, const OperationRecord& operation, DuePrompt* prompt) {
    if (!prompt)
        return true;
    AccountRecord account{};
    if (!app.GetAccount(operation.accountKey, account) ||
        !(account.optionFlags & kAccountOperationAlert))
        return true;
    return prompt->Keep(DuePromptText(app, operation));
}

void Link(CLedgerFile& ledger, StoredHalf& half, std::uint32_t otherKey) {
    half.record.twinKey = otherKey;
    half.linked = true;
    (void)ledger.Rewrite(half.index, kOperationTable, &half.record, sizeof half.record);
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
void LinkTransferHalves(CTallyApp& app, std::vector<StoredHalf>& halves) {
    CLedgerFile& ledger = app.ledger();
    bool unlinked = false;
    for (StoredHalf& half : halves) {
        if (half.linked)
            continue;
        for (StoredHalf& other : halves) {
            if (IsPartner(half, other)) {
                Link(ledger, half, other.key);
                Link(ledger, other, half.key);
                break;
            }
        }
        unlinked = unlinked || !half.linked;
    }
    if (!unlinked)
        return;
    const unsigned count = ledger.Count(kOperationTable);
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord stored{};
        if (!ledger.Read(i, kOperationTable, &stored, sizeof stored))
            continue;
        const std::uint32_t storedKey = ledger.KeyAt(i, kOperationTable);
        for (StoredHalf& half : halves) {
            if (half.linked || half.key == storedKey || !IsStoredPartner(stored, half))
                continue;
            Link(ledger, half, storedKey);
            stored.twinKey = half.key;
            (void)ledger.Rewrite(i, kOperationTable, &stored, sizeof stored);
            break;
        }
    }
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

std::string DuePromptText(CTallyApp& app, const OperationRecord& operation) {
    AccountRecord account{};
    (void)app.GetAccount(operation.accountKey, account);
    TypeRecord type{};
    (void)app.GetType(operation.typeKey, (operation.flags & kOpIncome) != 0, type);
    return LoadText(account.name) + " : " + app.ModeName(operation.modeKey) + " " +
           LoadText(type.name) + "\n" + app.FormatAmount(operation.amount) + " " +
           app.FormatDate(app.EffectiveDate(operation), false) + "\n" + LoadText(operation.memo);
}

void RunMaintenance(CTallyApp& app, std::uint32_t accountKey, DuePrompt* prompt) {
    if (!app.HasLedger())
        return;
    CLedgerFile& ledger = app.ledger();
    const LedgerTerms terms = LedgerTerms::Load(ledger);
    const LedgerDate now = app.Now();
    const LedgerDate cutoff = EndOfDay(now);

    // 1. One walk: flags set in place; deletions and new occurrences wait, so indexes stay valid.
    std::vector<std::uint32_t> dropped;
    std::vector<Occurrence> occurrences;
    const unsigned count = ledger.Count(kOperationTable);
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord operation{};
        if (!ledger.Read(i, kOperationTable, &operation, sizeof operation))
            continue;
        if (accountKey != 0 && operation.accountKey != accountKey)
            continue;
        if (!(operation.flags & kOpEffective) && terms.EffectiveDateOf(operation) <= now) {
            operation.flags |= kOpEffective;
            (void)ledger.Rewrite(i, kOperationTable, &operation, sizeof operation);
            if (!Keep(app, operation, prompt))
                dropped.push_back(ledger.KeyAt(i, kOperationTable));
        }
        if (!(operation.flags & kOpRepetitive))
            continue;
        std::vector<OperationRecord> due = DueOccurrences(operation, cutoff);
        if (due.empty())
            continue;
        SetRepetitive(operation, false);
        (void)ledger.Rewrite(i, kOperationTable, &operation, sizeof operation);
        const std::uint32_t key = ledger.KeyAt(i, kOperationTable);
        for (const OperationRecord& record : due)
            occurrences.push_back({record, key, operation.twinKey});
    }

    // 2. Dropped operations go with their transfer twins (already gone when both were dropped).
    for (std::uint32_t key : dropped) {
        if (unsigned index = ledger.IndexOfKey(key, kOperationTable))
            (void)app.DeleteOperation(index);
    }

    // 3. New occurrences in the order generated, each followed by its fee.
    std::vector<StoredHalf> halves;
    for (const Occurrence& occurrence : occurrences) {
        if (!Keep(app, occurrence.record, prompt))
            continue;
        OperationRecord record = occurrence.record;
        const bool isTransfer = (record.flags & kOpTransfer) != 0;
        if (isTransfer)
            record.twinKey = 0;
        std::uint32_t key = 0;
        const unsigned index = app.AddOperation(record, &key);
        if (index == 0)
            continue;
        if (isTransfer)
            halves.push_back({record, key, index, occurrence.sourceKey, occurrence.sourceTwinKey});
        OperationRecord fee{};
        if (BankFeeFor(app, record, fee))
            (void)app.AddOperation(fee);
    }
    LinkTransferHalves(app, halves);
}

bool StartOfRunMaintenance(CTallyApp& app, DuePrompt* prompt) {
    if (!app.HasLedger())
        return false;
    RunMaintenance(app, 0, prompt);
    const LedgerDate now = app.Now();
    // A roll-over that could not be written leaves lastStartTime, so the next start tries again.
    if (MonthsElapsed(app.settings().lastStartTime, now) != 0 && !MonthRollOver(app))
        return false;
    app.settings().lastStartTime = now;
    return app.SaveSettings();
}

} // namespace tb
