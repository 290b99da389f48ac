// The month roll-over, computed in memory and written as a new, compacted ledger.
#include "ledger/RollOver.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"

namespace tb {

namespace {

inline constexpr const char* kRollOverSuffix = ".rollover";

struct RolledAccounts {
    std::vector<AccountRecord> records; // in table order
    std::unordered_map<std::uint32_t, std::size_t> byKey;
};

RolledAccounts ReadAccounts(const LedgerTables& tables) {
    RolledAccounts accounts;
    const unsigned count = tables.accounts.Count();
    accounts.records.resize(count);
    for (unsigned i = 1; i <= count; ++i) {
        AccountRecord& account = accounts.records[i - 1];
        if (tables.accounts.Read(i, account))
            accounts.byKey.emplace(tables.accounts.KeyAt(i), i - 1);
    }
    return accounts;
}

// Adds the foldable operations to their archives; true at each folded operation's index.
std::vector<bool> Fold(CTallyApp& app, const LedgerTerms& terms, RolledAccounts& accounts) {
    const Table<OperationRecord>& operations = app.tables().operations;
    const SettingsRecord& settings = app.settings();
    const LedgerDate now = app.Now();
    const LedgerDate cutoff = std::min(HistoryStart(now, settings.historyMonths),
                                       FirstOfMonthBefore(settings.lastArchiveTime, 0));
    const int nowMonth = MonthSerial(now);
    const unsigned count = operations.Count();
    std::vector<bool> folded(count + 1, false);
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord operation{};
        if (!operations.Read(i, operation))
            continue;
        if ((operation.flags & kOpRepetitive) || operation.date >= cutoff)
            continue;
        const int months = nowMonth - MonthSerial(terms.EffectiveDateOf(operation));
        if (months - 1 <= 0)
            continue;
        folded[i] = true;
        auto found = accounts.byKey.find(operation.accountKey);
        if (found == accounts.byKey.end())
            continue; // no account holds it any more: nothing to archive
        AccountRecord& account = accounts.records[found->second];
        const Amount amount = operation.amount * terms.ConversionFactor(operation.currencyIndex,
                                                                        account.currencyIndex);
        const auto slot = static_cast<unsigned>(std::min<int>(months - 1, kOlderArchiveSlot));
        account.monthArchive[slot] += (operation.flags & kOpIncome) ? amount : -amount;
    }
    return folded;
}

// Copies every record of one table into the rolled ledger with its key, in order; keep(i) says
// whether record i goes, replace(i) may give the record to write instead.
template <typename Record, typename Keep, typename Replace>
WriteResult CopyTable(const Table<Record>& from, Table<Record>& to, Keep keep, Replace replace) {
    const unsigned count = from.Count();
    if (count == 0)
        return WriteResult::Done();
    WriteResult result = to.Reserve(count);
    for (unsigned i = 1; result && i <= count; ++i) {
        if (!keep(i))
            continue;
        Record record{};
        if (!from.Read(i, record))
            return WriteResult::Failed(FileError{FileCause::InvalidFile, {}});
        replace(i, record);
        result = to.Insert(record, from.KeyAt(i));
    }
    return result;
}

template <typename Record> WriteResult CopyTable(const Table<Record>& from, Table<Record>& to) {
    return CopyTable(
        from, to, [](unsigned) { return true; }, [](unsigned, Record&) {});
}

// Builds at path a ledger holding the current one's records with their keys, in their order,
// less the folded operations, with the rolled accounts and the new settings; compacted and synced
// to disk, and left open (locked). Null when it cannot be written.
std::unique_ptr<CLedgerFile> WriteRolledLedger(CTallyApp& app, const std::string& path,
                                               const RolledAccounts& accounts,
                                               const std::vector<bool>& folded,
                                               const SettingsRecord& settings) {
    const LedgerTables& from = app.tables();
    Platform& platform = app.platform();
    platform.files.Remove(path);
    auto rolled = std::make_unique<CLedgerFile>(platform.files, platform.random, path);
    // E has no record layout: a ledger holding records there is not rebuilt.
    if (app.ledger().Count(kUnusedTableName) != 0 || !rolled->Create(true) || !rolled->Open())
        return nullptr;
    LedgerTables to(*rolled);
    WriteResult result = CopyTable(
        from.operations, to.operations, [&](unsigned i) { return !folded[i]; },
        [](unsigned, OperationRecord&) {});
    if (result)
        result = CopyTable(
            from.accounts, to.accounts, [](unsigned) { return true; },
            [&](unsigned i, AccountRecord& account) { account = accounts.records[i - 1]; });
    if (result)
        result = CopyTable(from.modes, to.modes);
    if (result)
        result = CopyTable(from.expenseTypes, to.expenseTypes);
    if (result)
        result = CopyTable(from.incomeTypes, to.incomeTypes);
    if (result)
        result = CopyTable(from.currencies, to.currencies);
    if (result)
        result = CopyTable(from.bankFees, to.bankFees);
    if (result)
        result = CopyTable(from.importProfiles, to.importProfiles);
    // The rolled ledger carries the new start time, so no later start can roll these months
    // over again once it is in place.
    if (result)
        result = CopyTable(
            from.settings, to.settings, [](unsigned) { return true; },
            [&](unsigned i, SettingsRecord& row) {
                if (i == 1)
                    row = settings;
            });
    if (!result || !rolled->Compact())
        return nullptr;
    return rolled;
}

} // namespace

int MonthsElapsed(LedgerDate from, LedgerDate to) {
    return MonthSerial(to) - MonthSerial(from);
}

void ShiftArchive(AccountRecord& account) {
    Amount* archive = account.monthArchive;
    archive[kOlderArchiveSlot] = archive[kOlderArchiveSlot] + archive[kOlderArchiveSlot - 1];
    for (unsigned slot = kOlderArchiveSlot - 1; slot >= 1; --slot)
        archive[slot] = archive[slot - 1];
    archive[0] = 0;
}

bool MonthRollOver(CTallyApp& app) {
    const int elapsed = MonthsElapsed(app.settings().lastStartTime, app.Now());
    if (elapsed <= 0 || !app.HasLedger())
        return true;
    const LedgerTerms terms = app.Terms();
    RolledAccounts accounts = ReadAccounts(app.tables());
    // Archives that missed starts age first, so that folding and the last month's step work
    // exactly as after a start one month later.
    for (AccountRecord& account : accounts.records) {
        for (int month = 1; month < elapsed; ++month)
            ShiftArchive(account);
    }
    const std::vector<bool> folded = Fold(app, terms, accounts);
    for (AccountRecord& account : accounts.records)
        ShiftArchive(account);

    SettingsRecord settings = app.settings();
    settings.lastStartTime = app.Now();
    const std::string path = app.ledger().Path();
    const std::string rolledPath = path + kRollOverSuffix;
    std::unique_ptr<CLedgerFile> rolled =
        WriteRolledLedger(app, rolledPath, accounts, folded, settings);
    // The rolled ledger is renamed over the ledger while both stay open and locked, so no other
    // program can get in between.
    if (!rolled || !rolled->MoveOpenFileOver(path)) {
        rolled.reset();
        app.platform().files.Remove(rolledPath);
        return false;
    }
    // The old ledger's file is gone from its path; closing it releases nothing anyone can take.
    if (!app.AdoptLedger(std::move(rolled)))
        return false;
    app.settings() = settings;
    return true;
}

} // namespace tb
