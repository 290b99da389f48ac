// The application object's ledger life cycle and record services.
#include "ledger/CTallyApp.h"

#include <cstdio>

#include "ledger/DefaultRows.h"
#include "ledger/LedgerCheck.h"
#include "ledger/LedgerNames.h"
#include "ledger/OperationChanges.h"
#include "ledger/RecordText.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Everything but the name keeps its initial value. A default type therefore starts with a budget
// of 0, for which BudgetGaugePercent shows no gauge.
template <typename Record> Record Named(int nameId) {
    Record record{};
    StoreText(record.name, LoadString(nameId));
    return record;
}

} // namespace

CTallyApp::CTallyApp(Platform& platform) : platform_(platform) {}

CTallyApp::~CTallyApp() {
    CloseLedger();
}

namespace {

// Every default row of a new ledger, each name-sorted table sorted, as one change.
WriteResult WriteDefaultRows(LedgerTables& tables, const SettingsRecord& settings) {
    // LoadSettings accepts a ledger only with exactly one settings row, so this is the one insert
    // into that table.
    WriteResult result = tables.settings.Insert(settings);
    for (const DefaultMode& entry : DefaultModes()) {
        // Testing before each insert keeps the first failure from being overwritten by the next
        // result. A failure in the last round is caught by the test after the loop.
        if (!result)
            return result;
        auto mode = Named<ModeRecord>(entry.nameId);
        mode.chequeCounter = entry.chequeCounter;
        result = tables.modes.Insert(mode);
    }
    if (result)
        result = tables.modes.Sort();
    // Currencies are not sorted, unlike modes and types: other records refer to them by position,
    // so index 0 must stay in row 1.
    for (const CurrencyRecord& currency : DefaultCurrencies()) {
        if (!result)
            return result;
        result = tables.currencies.Insert(currency);
    }
    for (int id : DefaultExpenseTypeNameIds()) {
        if (!result)
            return result;
        result = tables.expenseTypes.Insert(Named<TypeRecord>(id));
    }
    if (result)
        result = tables.expenseTypes.Sort();
    for (int id : DefaultIncomeTypeNameIds()) {
        if (!result)
            return result;
        result = tables.incomeTypes.Insert(Named<TypeRecord>(id));
    }
    if (result)
        result = tables.incomeTypes.Sort();
    return result;
}

} // namespace

// Builds the ledger under a temporary name, fills it, then moves it to path and adopts it. The
// ledger open until now is closed first and is not reopened when creation fails.
bool CTallyApp::CreateLedger(const std::string& path) {
    CloseLedger();
    FileSystem& files = platform_.files;
    const std::string building = path + kNewLedgerSuffix;
    // What an interrupted creation left there is incomplete by definition.
    files.Remove(building);
    auto ledger = std::make_unique<CLedgerFile>(files, platform_.random, building);
    // The error is taken by value because it may come from the ledger itself, which is released
    // before its file is removed.
    auto fail = [&](FileError error) {
        lastFileError_ = std::move(error);
        ledger.reset();
        files.Remove(building);
        return false;
    };
    if (!ledger->Create() || !ledger->Open())
        return fail(ledger->LastError());
    LedgerTables tables(*ledger);
    const SettingsRecord settings = DefaultSettings(Now());
    // Apply groups all the inserts and sorts, so they succeed or fail with a single result.
    const WriteResult written = tables.Apply([&] { return WriteDefaultRows(tables, settings); });
    if (!written)
        return fail(written.error());
    // The whole ledger is on disk before its name is: a crash leaves no half ledger at path.
    if (!ledger->Sync() || !ledger->MoveOpenFileOver(path))
        return fail(LastWriteError(*ledger));
    // AdoptLedger takes ownership even when it fails, and the file has already left its building
    // name. Here fail therefore has only the error left to record.
    if (!AdoptLedger(std::move(ledger)))
        return fail(FileError{FileCause::Generic, path});
    return true;
}

bool CTallyApp::OpenLedger(const std::string& path) {
    return Open(path, true);
}

// This path skips CheckLedger, so lastCheckProblems_ stays empty and only a failed open or an
// unusable settings row refuses the file.
bool CTallyApp::OpenLedgerForReading(const std::string& path) {
    return Open(path, false);
}

// The current ledger is closed before the new one is tried, so after a failure no ledger is open,
// not even the former one.
bool CTallyApp::Open(const std::string& path, bool forWriting) {
    CloseLedger();
    // The test further down also runs when opening for reading, so problems left from an earlier
    // attempt would refuse a file that was never checked.
    lastCheckProblems_.clear();
    auto ledger = std::make_unique<CLedgerFile>(platform_.files, platform_.random, path);
    // A report reads the file in place: copying a large ledger costs more than the report.
    if (!ledger->Open(forWriting ? ImageLoading::Copy : ImageLoading::ViewUntilChanged)) {
        lastFileError_ = ledger->LastError();
        return false;
    }
    // A damaged ledger is never written: a pass over it could lose what the damage hides.
    if (forWriting)
        lastCheckProblems_ = CheckLedger(*ledger);
    if (!lastCheckProblems_.empty()) {
        lastFileError_ = FileError{FileCause::InvalidFile, path};
        return false;
    }
    if (!AdoptLedger(std::move(ledger))) {
        // A ledger without its settings row is damaged: refuse it rather than guess.
        lastFileError_ = FileError{FileCause::InvalidFile, path};
        return false;
    }
    return true;
}

// Takes over an opened ledger and keeps it only if its settings load. On failure the ledger is
// closed and dropped, and the caller sets lastFileError_.
bool CTallyApp::AdoptLedger(std::unique_ptr<CLedgerFile> ledger) {
    CloseLedger();
    ledger_ = std::move(ledger);
    // The tables work on the file held in ledger_, so that member must be set before they are
    // built.
    tables_ = std::make_unique<LedgerTables>(*ledger_);
    if (LoadSettings())
        return true;
    CloseLedger();
    return false;
}

void CTallyApp::CloseLedger() {
    // The tables refer to the ledger file and have to go before it. Calling this with no ledger
    // open does nothing, which the destructor and Open rely on.
    tables_.reset();
    if (ledger_)
        ledger_->Close();
    ledger_.reset();
}

// Hands over the file without closing it, so closing becomes the caller's task. Afterwards this
// object holds no ledger, and counts() gives zeros.
std::unique_ptr<CLedgerFile> CTallyApp::ReleaseLedger() {
    tables_.reset();
    return std::move(ledger_);
}

bool CTallyApp::LoadSettings() {
    // Rows count from 1, so row 1 is the only settings row. It is copied into settings_, which
    // SaveSettings later writes back to the same row.
    return tables_->settings.Count() == 1 && tables_->settings.Read(1, settings_);
}

RowCounts CTallyApp::counts() const {
    if (!tables_)
        return {};
    const LedgerTables& t = *tables_;
    // The values are matched by position and all are plain counts, so a swapped pair would still
    // compile; keep them in the member order of RowCounts.
    return RowCounts{t.accounts.Count(),  t.operations.Count(),   t.bankFees.Count(),
                     t.modes.Count(),     t.expenseTypes.Count(), t.incomeTypes.Count(),
                     t.currencies.Count()};
}

LedgerTerms CTallyApp::Terms() const {
    // The terms are loaded from the tables on each call, so a walk over many operations should
    // fetch them once and keep them.
    return tables_ ? LedgerTerms::Load(*tables_) : LedgerTerms{};
}

WriteResult CTallyApp::SaveSettings() {
    if (!HasLedger())
        return WriteResult::Failed(FileError{FileCause::Generic, {}});
    // Changes to settings_ reach the ledger only here, and a failed write leaves the changed
    // values in memory.
    return tables_->settings.Rewrite(1, settings_);
}

void CTallyApp::FatalFileError(const FileError& error, bool creating) {
    const std::string message = FileErrorMessage(error, creating);
    // The text goes to the fatalMessage_ handler if one is set and to stderr otherwise; either way
    // the program is then ended with status 1.
    if (fatalMessage_)
        fatalMessage_(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
    platform_.programEnd.End(1);
}

// --- Record services ---------------------------------------------------------------------------

bool CTallyApp::GetAccount(std::uint32_t key, AccountRecord& account) const {
    // The record services use tables_ without testing it, so a ledger must be open before they are
    // called, unlike counts() and Terms().
    return tables_->accounts.ReadKey(key, account);
}

bool CTallyApp::GetMode(std::uint32_t key, ModeRecord& mode) const {
    return tables_->modes.ReadKey(key, mode);
}

bool CTallyApp::GetType(std::uint32_t key, bool isIncome, TypeRecord& type) const {
    return tables_->types(isIncome).ReadKey(key, type);
}

std::string CTallyApp::ModeName(std::uint32_t key) const {
    // The qualifier is needed: inside the class, plain ModeName would find this method instead of
    // the free function.
    return tb::ModeName(*tables_, key);
}

unsigned CTallyApp::FindByName(TableId table, std::string_view utf8Name) const {
    switch (table) {
    case TableId::Accounts:
        return tables_->accounts.FindByName(utf8Name);
    case TableId::Modes:
        return tables_->modes.FindByName(utf8Name);
    case TableId::ExpenseTypes:
    case TableId::IncomeTypes:
        return tables_->types(table == TableId::IncomeTypes).FindByName(utf8Name);
    default:
        // Rows count from 1, so 0 can stand for no row; tables not listed above give it as well.
        return 0;
    }
}

namespace {

template <typename Record> void ReadAll(const Table<Record>& table, std::vector<Record>* rows) {
    // A null pointer means that the caller does not want this table, so LoadRows can fetch any
    // selection of the four.
    if (!rows)
        return;
    rows->clear();
    rows->reserve(table.Count());
    table.ForEach([&](unsigned, std::uint32_t, const Record& record) { rows->push_back(record); });
}

// Inserts into a name-sorted table and sorts it; the result carries the new key and the index
// before sorting.
template <typename Record>
WriteResult InsertSorted(LedgerTables& tables, Table<Record>& table, const Record& record) {
    // Insert and sort form one change, since a row left unsorted would break the table's name
    // order.
    return tables.Apply([&] {
        WriteResult inserted = table.Insert(record);
        if (!inserted)
            return inserted;
        WriteResult sorted = table.Sort();
        // The insert's result is returned because it carries the key. Sorting may have moved the
        // row, so find it again by that key, not by the index.
        return sorted ? inserted : sorted;
    });
}

} // namespace

void CTallyApp::LoadRows(std::vector<CurrencyRecord>* currencies, std::vector<ModeRecord>* modes,
                         std::vector<TypeRecord>* incomeTypes,
                         std::vector<TypeRecord>* expenseTypes) const {
    ReadAll(tables_->currencies, currencies);
    ReadAll(tables_->modes, modes);
    ReadAll(tables_->incomeTypes, incomeTypes);
    ReadAll(tables_->expenseTypes, expenseTypes);
}

WriteResult CTallyApp::AddAccount(const AccountRecord& account) {
    return InsertSorted(*tables_, tables_->accounts, account);
}

WriteResult CTallyApp::AddMode(const ModeRecord& mode) {
    return InsertSorted(*tables_, tables_->modes, mode);
}

WriteResult CTallyApp::AddType(bool isIncome, const TypeRecord& type) {
    return InsertSorted(*tables_, tables_->types(isIncome), type);
}

WriteResult CTallyApp::AddBankFee(const BankFeeRecord& fee) {
    // There is no name to sort by, but row order matters: BankFeeFor stops at the first rule that
    // matches account and mode, so a later duplicate has no effect.
    return tables_->bankFees.Insert(fee);
}

WriteResult CTallyApp::AddOperation(const OperationRecord& operation) {
    // Inserts this one row without sorting. It does not work out a bank fee; a caller that wants
    // one builds it with BankFeeFor and adds it separately.
    return tables_->operations.Insert(operation);
}

WriteResult CTallyApp::DeleteOperation(unsigned index) {
    // Takes a row index, whereas DeleteMode and DeleteType take keys; passing a key here would
    // address a different row.
    return DeleteOperationWithTwin(*tables_, index);
}

WriteResult CTallyApp::DeleteMode(std::uint32_t key) {
    return tables_->modes.DeleteKey(key);
}

WriteResult CTallyApp::DeleteType(std::uint32_t key, bool isIncome) {
    // isIncome selects the table in which the key is looked up, so it must belong to the same type
    // as the key.
    return tables_->types(isIncome).DeleteKey(key);
}

} // namespace tb
