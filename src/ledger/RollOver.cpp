// The month roll-over, computed in memory and written as a new, compacted ledger.
#include "ledger/RollOver.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"

namespace tb {

namespace {

inline constexpr const char* kRollOverSuffix = ".rollover";

struct TableLayout {
    const char* name;
    std::size_t recordSize;
};

// Every table of the ledger in file order, with its record size. E is never used: a ledger
// holding records in it is not rebuilt (their size is unknown).
constexpr TableLayout kTables[] = {
    {kOperationTable, sizeof(OperationRecord)},
    {kAccountTable, sizeof(AccountRecord)},
    {kModeTable, sizeof(ModeRecord)},
    {kExpenseTypeTable, sizeof(TypeRecord)},
    {kIncomeTypeTable, sizeof(TypeRecord)},
    {kUnusedTable, 0},
    {kCurrencyTable, sizeof(CurrencyRecord)},
    {kBankFeeTable, sizeof(BankFeeRecord)},
    {kImportProfileTable, sizeof(ImportProfileRecord)},
    {kSettingsTable, sizeof(SettingsRecord)},
};

struct RolledAccounts {
    std::vector<AccountRecord> records; // in table order
    std::unordered_map<std::uint32_t, std::size_t> byKey;
};

RolledAccounts ReadAccounts(const CLedgerFile& ledger) {
    RolledAccounts accounts;
    const unsigned count = ledger.Count(kAccountTable);
    accounts.records.resize(count);
    for (unsigned i = 1; i <= count; ++i) {
        AccountRecord& account = accounts.records[i - 1];
        if (ledger.Read(i, kAccountTable, &account, sizeof account))
            accounts.byKey.emplace(ledger.KeyAt(i, kAccountTable), i - 1);
    }
    return accounts;
}

// Adds the foldable operations to their archives; true at each folded operation's index.
std::vector<bool> Fold(CTallyApp& app, const LedgerTerms& terms, RolledAccounts& accounts) {
    const CLedgerFile& ledger = app.ledger();
    const SettingsRecord& settings = app.settings();
    const LedgerDate now = app.Now();
    const LedgerDate cutoff = std::min(HistoryStart(now, settings.historyMonths),
                                       FirstOfMonthBefore(settings.lastArchiveTime, 0));
    const int nowMonth = MonthSerial(now);
    const unsigned count = ledger.Count(kOperationTable);
    std::vector<bool> folded(count + 1, false);
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord operation{};
        if (!ledger.Read(i, kOperationTable, &operation, sizeof operation))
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

// Writes at path a ledger holding the current one's records with their keys, in their order,
// less the folded operations and with the rolled accounts; compacted and synced to disk.
bool WriteRolledLedger(CTallyApp& app, const std::string& path, const RolledAccounts& accounts,
                       const std::vector<bool>& folded) {
    const CLedgerFile& ledger = app.ledger();
    Platform& platform = app.platform();
    platform.files.Remove(path);
    CLedgerFile rolled(platform.files, platform.random, path);
    if (!rolled.Create(true) || !rolled.Open())
        return false;
    std::vector<std::uint8_t> body;
    for (const TableLayout& table : kTables) {
        const unsigned count = ledger.Count(table.name);
        if (count == 0)
            continue;
        if (table.recordSize == 0 || !rolled.GrowTable(table.name, count))
            return false;
        body.resize(table.recordSize);
        const bool isOperations = std::string_view(table.name) == kOperationTable;
        const bool isAccounts = std::string_view(table.name) == kAccountTable;
        for (unsigned i = 1; i <= count; ++i) {
            if (isOperations && folded[i])
                continue;
            const void* record = body.data();
            if (isAccounts)
                record = &accounts.records[i - 1];
            else if (!ledger.Read(i, table.name, body.data(), body.size()))
                return false;
            if (!rolled.Insert(table.name, record, table.recordSize, nullptr,
                               ledger.KeyAt(i, table.name)))
                return false;
        }
    }
    return rolled.Compact();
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
    CLedgerFile& ledger = app.ledger();
    const LedgerTerms terms = LedgerTerms::Load(ledger);
    RolledAccounts accounts = ReadAccounts(ledger);
    // Archives that missed starts age first, so that folding and the last month's step work
    // exactly as after a start one month later.
    for (AccountRecord& account : accounts.records) {
        for (int month = 1; month < elapsed; ++month)
            ShiftArchive(account);
    }
    const std::vector<bool> folded = Fold(app, terms, accounts);
    for (AccountRecord& account : accounts.records)
        ShiftArchive(account);

    const std::string path = ledger.Path();
    const std::string rolledPath = path + kRollOverSuffix;
    if (!WriteRolledLedger(app, rolledPath, accounts, folded)) {
        app.platform().files.Remove(rolledPath);
        return false;
    }
    // The settings in memory are the program's; the reopened file's row must not replace them.
    const SettingsRecord settings = app.settings();
    app.CloseLedger();
    const bool replaced = app.platform().files.Rename(rolledPath, path);
    if (replaced)
        app.platform().files.SyncFolderOf(path);
    else
        app.platform().files.Remove(rolledPath);
    const bool reopened = app.OpenLedger(path);
    app.settings() = settings;
    return replaced && reopened;
}

} // namespace tb
