// Ledger checks used by tbk check and by tests after every scenario.
#include "ledger/LedgerCheck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ledger/LedgerTables.h"
#include "ledger/RecordText.h"
#include "ledger/Records.h"
#include "storage/CLedgerFile.h"

namespace tb {

namespace {

// Collects what is wrong with a ledger as lines of text and words the message shown when there are
// such lines. CheckLedger goes from the outside in: the engine's structure, the table directory,
// then row counts, names, links and amounts. The first two stages return early, because the later
// ones read tables through a layout they take for granted. From there on each check appends to the
// same list and lets the next one run, so one pass reports problems of several kinds. The checks
// only read records and repair nothing.
inline constexpr std::size_t kProblemsShown = 10;

// Order matters: CheckLedger compares the directory with this list position by position. The
// message there spells the same names out, so change both together.
const char* const kLedgerDirectory[] = {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I", "Datas"};

// Reads all names of a table, then compares neighbours without regard to case. One pass finds both
// kinds of problem because equal names are adjacent in a sorted table; in an unsorted one, equal
// names that lie apart are not reported, only the break in the order.
template <typename Record>
void CheckNames(const Table<Record>& table, std::vector<std::string>& problems) {
    const std::string name = TableName(table.id());
    std::vector<std::string> names;
    const unsigned count = table.Count();
    for (unsigned i = 1; i <= count; ++i) {
        Record record{};
        // One unreadable record ends the check of this table: with a gap in the list, the
        // neighbours and the record numbers below would no longer match the table.
        if (!table.Read(i, record)) {
            problems.push_back("table " + name + ": record " + std::to_string(i) +
                               " cannot be read");
            return;
        }
        names.emplace_back(record.name, FieldLength(record.name, sizeof record.name));
    }
    for (std::size_t i = 1; i < names.size(); ++i) {
        // names counts from 0 and records from 1, so names[i] belongs to record i + 1, the later
        // of the pair and the one reported.
        int order = CompareNoCase(names[i - 1], names[i]);
        if (order > 0)
            problems.push_back("table " + name + ": not sorted by name at record " +
                               std::to_string(i + 1));
        if (order == 0)
            problems.push_back("table " + name + ": name \"" + WidenText(names[i]) +
                               "\" is not unique");
    }
}

std::string OperationLabel(unsigned index) {
    return "table J: operation " + std::to_string(index);
}

// What each operation refers to must be there: its account, its mode (none for a transfer), its
// type in the table of its direction, and for a transfer half a twin of another account that
// names it back. A series key that names an operation names the one that started the series
// (the starting operation itself may be gone: folded into the archive or deleted).
void CheckLinks(const LedgerTables& tables, std::vector<std::string>& problems) {
    // Filled in a walk of its own before any link is followed, since a twin or the start of a
    // series may stand later in the table than the operation naming it. If two operations share a
    // key, emplace keeps the first.
    std::unordered_map<std::uint32_t, OperationRecord> byKey;
    tables.operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& operation) {
        byKey.emplace(key, operation);
    });
    tables.operations.ForEach([&](unsigned index, std::uint32_t key,
                                  const OperationRecord& operation) {
        const bool income = (operation.flags & kOpIncome) != 0;
        const bool transfer = (operation.flags & kOpTransfer) != 0;
        // Records are numbered from 1, so an index of 0 means that no record has the key.
        if (tables.accounts.IndexOf(operation.accountKey) == 0)
            problems.push_back(OperationLabel(index) + ": account key " +
                               std::to_string(operation.accountKey) + " does not exist");
        if (!transfer && tables.modes.IndexOf(operation.modeKey) == 0)
            problems.push_back(OperationLabel(index) + ": mode key " +
                               std::to_string(operation.modeKey) + " does not exist");
        // The key is looked up only in the table of the operation's direction: an expense whose
        // type key exists just among the income types is reported.
        if (tables.types(income).IndexOf(operation.typeKey) == 0)
            problems.push_back(OperationLabel(index) + ": " + (income ? "income" : "expense") +
                               " type key " + std::to_string(operation.typeKey) +
                               " does not exist");
        // A transfer with twin key 0 passes without a twin. Otherwise the link must hold from both
        // ends: if operation 12 of account 1 names twin 13, then 13 must be a transfer of another
        // account whose own twin key is 12.
        if (transfer && operation.twinKey != 0) {
            auto twin = byKey.find(operation.twinKey);
            if (twin == byKey.end())
                problems.push_back(OperationLabel(index) + ": twin key " +
                                   std::to_string(operation.twinKey) + " does not exist");
            else if (!(twin->second.flags & kOpTransfer) ||
                     twin->second.accountKey == operation.accountKey || twin->second.twinKey != key)
                problems.push_back(OperationLabel(index) + ": twin " +
                                   std::to_string(operation.twinKey) +
                                   " is not a transfer half of another account naming it back");
        }
        // The operation that starts a series carries its own key as series key. If an operation
        // has series key 40 and operation 40 exists, that one must have series key 40 too; if 40
        // is gone, nothing is reported.
        if (operation.seriesKey != 0) {
            auto first = byKey.find(operation.seriesKey);
            if (first != byKey.end() && first->second.seriesKey != operation.seriesKey)
                problems.push_back(OperationLabel(index) + ": series key " +
                                   std::to_string(operation.seriesKey) +
                                   " names an operation of another series");
        }
    });
}

// Every amount of every record is a finite number: one infinity or NaN makes every balance that
// counts it NaN.
template <typename Record, typename Fields>
void CheckAmounts(const Table<Record>& table, Fields fields, std::vector<std::string>& problems) {
    // fields is a callable that gets the record and a callback, and passes the callback each
    // amount with its name. The walk and the wording thus stay here, while the callers only list
    // the fields of their record type.
    table.ForEach([&](unsigned index, std::uint32_t, const Record& record) {
        fields(record, [&](const char* field, Amount value) {
            if (!std::isfinite(value))
                problems.push_back(std::string("table ") + TableName(table.id()) + ": record " +
                                   std::to_string(index) + ": " + field +
                                   " is not a finite number");
        });
    });
}

// An amount is checked only if it is listed here, so a new Amount field in one of these records
// needs its own line.
void CheckAllAmounts(const LedgerTables& tables, std::vector<std::string>& problems) {
    CheckAmounts(
        tables.operations, [](const OperationRecord& r, auto check) { check("amount", r.amount); },
        problems);
    CheckAmounts(
        tables.accounts,
        [](const AccountRecord& r, auto check) {
            check("initialBalance", r.initialBalance);
            // The slots share one field name, so a bad slot is reported by record but not by its
            // position; two bad slots give two equal lines.
            for (Amount slot : r.monthArchive)
                check("monthArchive", slot);
            check("alertLimit", r.alertLimit);
        },
        problems);
    // Shared by both type tables, which hold the same record type.
    const auto typeAmounts = [](const TypeRecord& r, auto check) {
        check("budget", r.budget);
        for (Amount factor : r.monthFactor)
            check("monthFactor", factor);
    };
    CheckAmounts(tables.expenseTypes, typeAmounts, problems);
    CheckAmounts(tables.incomeTypes, typeAmounts, problems);
    CheckAmounts(
        tables.currencies, [](const CurrencyRecord& r, auto check) { check("perEuro", r.perEuro); },
        problems);
    CheckAmounts(
        tables.bankFees,
        [](const BankFeeRecord& r, auto check) {
            check("fixedFee", r.fixedFee);
            check("fee1", r.fee1);
            check("fee2", r.fee2);
            check("limit1", r.limit1);
            check("limit2", r.limit2);
        },
        problems);
}

} // namespace

std::vector<std::string> CheckLedger(CLedgerFile& file) {
    // Structural problems are returned alone: the checks below read records, and their findings
    // would mean little on a broken structure.
    std::vector<std::string> problems = file.CheckStructure();
    if (!problems.empty())
        return problems;

    auto directory = file.Directory();
    // The size is compared first, and the loop runs only when it matches, which keeps the index
    // inside kLedgerDirectory.
    bool layoutOk = directory.size() == std::size(kLedgerDirectory);
    for (std::size_t i = 0; layoutOk && i < directory.size(); ++i)
        layoutOk = directory[i].name == kLedgerDirectory[i];
    if (!layoutOk) {
        problems.push_back("directory is not J, A, B, C, D, E, F, G, H, I, Datas");
        return problems;
    }
    // Built only once the directory is known to hold the expected tables in the expected order.
    const LedgerTables tables(file);
    // The text below spells the number out, so it has to change together with kCurrencyCount.
    if (tables.currencies.Count() != kCurrencyCount)
        problems.push_back("table F: " + std::to_string(tables.currencies.Count()) +
                           " rows instead of 24");
    if (tables.settings.Count() != 1)
        problems.push_back("table I: " + std::to_string(tables.settings.Count()) +
                           " rows instead of 1");
    // Only these four tables are held to sorted, unique names.
    CheckNames(tables.accounts, problems);
    CheckNames(tables.modes, problems);
    CheckNames(tables.expenseTypes, problems);
    CheckNames(tables.incomeTypes, problems);
    CheckLinks(tables, problems);
    CheckAllAmounts(tables, problems);
    return problems;
}

// Meant for a list with at least one problem; with an empty one the text would end at "says:".
std::string FailedChecksMessage(const std::string& path, const std::vector<std::string>& problems) {
    std::string text = "The ledger " + path +
                       " is damaged and is left untouched: it is not opened for writing. "
                       "\"tbk check " +
                       path + "\" says:";
    // A message box shows the first problems; tbk check lists them all.
    const std::size_t shown = std::min(problems.size(), kProblemsShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + problems[i];
    // The remainder is counted rather than dropped silently: 13 problems give ten lines and "(3
    // more)", while exactly ten give no such line.
    if (problems.size() > shown)
        text += "\n(" + std::to_string(problems.size() - shown) + " more)";
    return text;
}

} // namespace tb
