// Ledger checks used by tbk check and by tests after every scenario.
#include "ledger/LedgerCheck.h"

#include "ledger/RecordText.h"
#include "ledger/Records.h"
#include "storage/CLedgerFile.h"

namespace tb {

namespace {

const char* const kLedgerDirectory[] = {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I", "Datas"};

template <typename Record>
void CheckNames(CLedgerFile& file, const char* table, std::vector<std::string>& problems) {
    unsigned count = file.Count(table);
    std::vector<std::string> names;
    for (unsigned i = 1; i <= count; ++i) {
        Record record{};
        if (!file.Read(i, table, &record, sizeof record)) {
            problems.push_back(std::string("table ") + table + ": record " + std::to_string(i) +
                               " cannot be read");
            return;
        }
        names.emplace_back(record.name, FieldLength(record.name, sizeof record.name));
    }
    for (std::size_t i = 1; i < names.size(); ++i) {
        int order = CompareNoCase(names[i - 1], names[i]);
        if (order > 0)
            problems.push_back(std::string("table ") + table + ": not sorted by name at record " +
                               std::to_string(i + 1));
        if (order == 0)
            problems.push_back(std::string("table ") + table + ": name \"" + WidenText(names[i]) +
                               "\" is not unique");
    }
}

} // namespace

std::vector<std::string> CheckLedger(CLedgerFile& file) {
    std::vector<std::string> problems = file.CheckStructure();
    if (!problems.empty())
        return problems;

    auto directory = file.Directory();
    bool layoutOk = directory.size() == std::size(kLedgerDirectory);
    for (std::size_t i = 0; layoutOk && i < directory.size(); ++i)
        layoutOk = directory[i].name == kLedgerDirectory[i];
    if (!layoutOk) {
        problems.push_back("directory is not J, A, B, C, D, E, F, G, H, I, Datas");
        return problems;
    }
    if (file.Count(kCurrencyTable) != kCurrencyCount)
        problems.push_back("table F: " + std::to_string(file.Count(kCurrencyTable)) +
                           " rows instead of 24");
    if (file.Count(kSettingsTable) != 1)
        problems.push_back("table I: " + std::to_string(file.Count(kSettingsTable)) +
                           " rows instead of 1");
    CheckNames<AccountRecord>(file, kAccountTable, problems);
    CheckNames<ModeRecord>(file, kModeTable, problems);
    CheckNames<TypeRecord>(file, kExpenseTypeTable, problems);
    CheckNames<TypeRecord>(file, kIncomeTypeTable, problems);
    return problems;
}

} // namespace tb
