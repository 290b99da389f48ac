// The ledger file: its tables, name ordering for A-D and compaction.
#include "storage/CLedgerFile.h"

#include <cstring>

namespace tb {

namespace {

// Tables whose records start with a NUL-terminated name and are sorted by it.
bool IsNamedTable(const char* table) {
    for (const char* named : {"A", "B", "C", "D"}) {
        if (std::strcmp(table, named) == 0)
            return true;
    }
    return false;
}

unsigned char Folded(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Compares the NUL-terminated names at the start of two records, ASCII letters folded to lower
// case, within the record size.
int CompareNames(const unsigned char* a, const unsigned char* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const int difference = Folded(a[i]) - Folded(b[i]);
        if (difference != 0)
            return difference;
        if (a[i] == 0)
            return 0;
    }
    return 0;
}

constexpr unsigned kCompactionSpareSlots = 5;
constexpr unsigned kCompactionSpareOperations = 50;
constexpr unsigned kCurrencyRows = 24;
constexpr unsigned kSettingsRows = 1;

} // namespace

CLedgerFile::CLedgerFile(FileSystem& files, RandomSource& random, std::string path)
    : CDataFile(files, random, std::move(path),
                {{"J", 50},
                 {"A", 5},
                 {"B", 10},
                 {"C", 30},
                 {"D", 12},
                 {"E", 0},
                 {"F", 24},
                 {"G", 0},
                 {"H", 0},
                 {"I", 1}},
                {"A", "B", "C", "D", "F", "I", "J"}) {}

int CLedgerFile::Compare(const char* table, const void* a, const void* b, std::size_t size) const {
    if (!IsNamedTable(table))
        return 0;
    return CompareNames(static_cast<const unsigned char*>(a), static_cast<const unsigned char*>(b),
                        size);
}

bool CLedgerFile::Compact() {
    const bool wasOpen = IsOpen();
    if (!wasOpen && !Open())
        return false;
    CompactionPlan plan;
    plan.capacities = {{"A", Count("A") + kCompactionSpareSlots},
                       {"B", Count("B") + kCompactionSpareSlots},
                       {"C", Count("C") + kCompactionSpareSlots},
                       {"D", Count("D") + kCompactionSpareSlots},
                       {"F", kCurrencyRows},
                       {"I", kSettingsRows},
                       {"J", Count("J") + kCompactionSpareOperations}};
    // E is never used, but its records (if a file has any) are copied last rather than lost.
    plan.copyOrder = {"A", "B", "C", "D", "F", "I", "J", "G", "H", "E"};
    const bool ok = CompactWith(plan);
    if (!wasOpen)
        Close();
    return ok;
}

} // namespace tb
