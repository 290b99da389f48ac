// The application object's ledger life cycle and record services.
#include "ledger/CTallyApp.h"

#include <cstdio>

#include "ledger/DefaultRows.h"
#include "ledger/RecordText.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

inline constexpr int kTransferModeNameId = 32814;

template <typename Record> std::string_view NameOf(const Record& record) {
    return std::string_view(record.name, FieldLength(record.name, sizeof record.name));
}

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

bool CTallyApp::CreateLedger(const std::string& path) {
    CloseLedger();
    ledger_ = std::make_unique<CLedgerFile>(platform_.files, platform_.random, path);
    if (!ledger_->Create() || !ledger_->Open()) {
        lastFileError_ = ledger_->LastError();
        ledger_.reset();
        return false;
    }
    CLedgerFile& file = *ledger_;
    bool ok = true;
    const SettingsRecord settings = DefaultSettings(Now());
    ok &= file.Insert(kSettingsTable, &settings, sizeof settings);

    for (const DefaultMode& entry : DefaultModes()) {
        auto mode = Named<ModeRecord>(entry.nameId);
        mode.chequeCounter = entry.chequeCounter;
        ok &= file.Insert(kModeTable, &mode, sizeof mode);
    }
    ok &= file.Sort(kModeTable, sizeof(ModeRecord));
    for (const CurrencyRecord& currency : DefaultCurrencies())
        ok &= file.Insert(kCurrencyTable, &currency, sizeof currency);
    for (int id : DefaultExpenseTypeNameIds()) {
        auto type = Named<TypeRecord>(id);
        ok &= file.Insert(kExpenseTypeTable, &type, sizeof type);
    }
    ok &= file.Sort(kExpenseTypeTable, sizeof(TypeRecord));
    for (int id : DefaultIncomeTypeNameIds()) {
        auto type = Named<TypeRecord>(id);
        ok &= file.Insert(kIncomeTypeTable, &type, sizeof type);
    }
    ok &= file.Sort(kIncomeTypeTable, sizeof(TypeRecord));

    if (!ok || !LoadSettingsAndCounts() || !SaveSettings()) {
        lastFileError_ = FileError{FileCause::Generic, path};
        CloseLedger();
        return false;
    }
    return true;
}

bool CTallyApp::OpenLedger(const std::string& path) {
    CloseLedger();
    ledger_ = std::make_unique<CLedgerFile>(platform_.files, platform_.random, path);
    if (!ledger_->Open()) {
        lastFileError_ = ledger_->LastError();
        ledger_.reset();
        return false;
    }
    if (!LoadSettingsAndCounts()) {
        // A ledger without its settings row is damaged: refuse it rather than guess.
        lastFileError_ = FileError{FileCause::InvalidFile, path};
        CloseLedger();
        return false;
    }
    return true;
}

void CTallyApp::CloseLedger() {
    if (ledger_)
        ledger_->Close();
    ledger_.reset();
    counts_ = {};
}

std::unique_ptr<CLedgerFile> CTallyApp::ReleaseLedger() {
    counts_ = {};
    return std::move(ledger_);
}

bool CTallyApp::LoadSettingsAndCounts() {
    ReloadCounts();
    if (ledger_->Count(kSettingsTable) != 1)
        return false;
    return ledger_->Read(1, kSettingsTable, &settings_, sizeof settings_);
}

void CTallyApp::ReloadCounts() {
    CLedgerFile& file = *ledger_;
    counts_.accounts = file.Count(kAccountTable);
    counts_.operations = file.Count(kOperationTable);
    counts_.bankFees = file.Count(kBankFeeTable);
    counts_.modes = file.Count(kModeTable);
    counts_.expenseTypes = file.Count(kExpenseTypeTable);
    counts_.incomeTypes = file.Count(kIncomeTypeTable);
    counts_.currencies = file.Count(kCurrencyTable);
}

bool CTallyApp::SaveSettings() {
    return HasLedger() && ledger_->Rewrite(1, kSettingsTable, &settings_, sizeof settings_);
}

void CTallyApp::FatalFileError(const FileError& error, bool creating) {
    const std::string message = FileErrorMessage(error, creating);
    if (fatalMessage_)
        fatalMessage_(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
    platform_.programEnd.End(1);
}

// --- Record services ---------------------------------------------------------------------------

bool CTallyApp::GetAccount(std::uint32_t key, AccountRecord& account) {
    unsigned index = ledger_->IndexOfKey(key, kAccountTable);
    return index != 0 && ledger_->Read(index, kAccountTable, &account, sizeof account);
}

bool CTallyApp::GetMode(std::uint32_t key, ModeRecord& mode) {
    unsigned index = ledger_->IndexOfKey(key, kModeTable);
    return index != 0 && ledger_->Read(index, kModeTable, &mode, sizeof mode);
}

bool CTallyApp::GetType(std::uint32_t key, bool isIncome, TypeRecord& type) {
    const char* table = isIncome ? kIncomeTypeTable : kExpenseTypeTable;
    unsigned index = ledger_->IndexOfKey(key, table);
    return index != 0 && ledger_->Read(index, table, &type, sizeof type);
}

std::string CTallyApp::ModeName(std::uint32_t key) {
    if (key == 0)
        return LoadString(kTransferModeNameId);
    ModeRecord mode{};
    if (!GetMode(key, mode))
        return {};
    return LoadText(mode.name);
}

unsigned CTallyApp::FindByName(const char* table, std::string_view utf8Name) {
    if (utf8Name.empty())
        return 0;
    const std::string wanted = NarrowText(utf8Name);
    auto search = [&](auto record) -> unsigned {
        unsigned count = ledger_->Count(table);
        for (unsigned i = 1; i <= count; ++i) {
            if (ledger_->Read(i, table, &record, sizeof record) &&
                CompareNoCase(NameOf(record), wanted) == 0)
                return i;
        }
        return 0;
    };
    const std::string_view name(table);
    if (name == kAccountTable)
        return search(AccountRecord{});
    if (name == kModeTable)
        return search(ModeRecord{});
    if (name == kExpenseTypeTable || name == kIncomeTypeTable)
        return search(TypeRecord{});
    return 0;
}

namespace {

template <typename Record>
void ReadAll(CLedgerFile& file, const char* table, std::vector<Record>* rows) {
    if (!rows)
        return;
    rows->clear();
    unsigned count = file.Count(table);
    rows->reserve(count);
    for (unsigned i = 1; i <= count; ++i) {
        Record record{};
        if (file.Read(i, table, &record, sizeof record))
            rows->push_back(record);
    }
}

} // namespace

void CTallyApp::LoadRows(std::vector<CurrencyRecord>* currencies, std::vector<ModeRecord>* modes,
                         std::vector<TypeRecord>* incomeTypes,
                         std::vector<TypeRecord>* expenseTypes) {
    ReadAll(*ledger_, kCurrencyTable, currencies);
    ReadAll(*ledger_, kModeTable, modes);
    ReadAll(*ledger_, kIncomeTypeTable, incomeTypes);
    ReadAll(*ledger_, kExpenseTypeTable, expenseTypes);
}

namespace {

// Inserts into a name-sorted table and sorts it; the index before sorting, 0 on failure.
template <typename Record>
unsigned InsertSorted(CLedgerFile& file, const char* table, const Record& record,
                      std::uint32_t* key) {
    unsigned index = 0;
    if (!file.Insert(table, &record, sizeof record, &index))
        return 0;
    if (key)
        *key = file.KeyAt(index, table);
    if (!file.Sort(table, sizeof record))
        return 0;
    return index;
}

} // namespace

bool CTallyApp::AddAccount(const AccountRecord& account, std::uint32_t* key) {
    bool ok = InsertSorted(*ledger_, kAccountTable, account, key) != 0;
    counts_.accounts = ledger_->Count(kAccountTable);
    return ok;
}

unsigned CTallyApp::AddMode(const ModeRecord& mode, std::uint32_t* key) {
    unsigned index = InsertSorted(*ledger_, kModeTable, mode, key);
    counts_.modes = ledger_->Count(kModeTable);
    return index;
}

unsigned CTallyApp::AddType(bool isIncome, const TypeRecord& type, std::uint32_t* key) {
    unsigned index =
        InsertSorted(*ledger_, isIncome ? kIncomeTypeTable : kExpenseTypeTable, type, key);
    counts_.incomeTypes = ledger_->Count(kIncomeTypeTable);
    counts_.expenseTypes = ledger_->Count(kExpenseTypeTable);
    return index;
}

bool CTallyApp::AddBankFee(const BankFeeRecord& fee) {
    bool ok = ledger_->Insert(kBankFeeTable, &fee, sizeof fee);
    counts_.bankFees = ledger_->Count(kBankFeeTable);
    return ok;
}

unsigned CTallyApp::AddOperation(const OperationRecord& operation, std::uint32_t* key) {
    unsigned index = 0;
    if (!ledger_->Insert(kOperationTable, &operation, sizeof operation, &index))
        index = 0;
    if (index && key)
        *key = ledger_->KeyAt(index, kOperationTable);
    counts_.operations = ledger_->Count(kOperationTable);
    return index;
}

bool CTallyApp::DeleteOperation(unsigned index) {
    OperationRecord operation{};
    if (!ledger_->Read(index, kOperationTable, &operation, sizeof operation))
        return false;
    bool ok = ledger_->Delete(index, kOperationTable);
    if (ok && (operation.flags & kOpTransfer) && operation.twinKey != 0) {
        unsigned twin = ledger_->IndexOfKey(operation.twinKey, kOperationTable);
        if (twin != 0)
            ok = ledger_->Delete(twin, kOperationTable);
    }
    counts_.operations = ledger_->Count(kOperationTable);
    return ok;
}

bool CTallyApp::DeleteMode(std::uint32_t key) {
    unsigned index = ledger_->IndexOfKey(key, kModeTable);
    bool ok = index != 0 && ledger_->Delete(index, kModeTable);
    counts_.modes = ledger_->Count(kModeTable);
    return ok;
}

bool CTallyApp::DeleteType(std::uint32_t key, bool isIncome) {
    const char* table = isIncome ? kIncomeTypeTable : kExpenseTypeTable;
    unsigned index = ledger_->IndexOfKey(key, table);
    bool ok = index != 0 && ledger_->Delete(index, table);
    counts_.incomeTypes = ledger_->Count(kIncomeTypeTable);
    counts_.expenseTypes = ledger_->Count(kExpenseTypeTable);
    return ok;
}

} // namespace tb
