// What the bank file readers share: their context, their result, and how a record is staged.
#pragma once

#include <cstddef>
#include <string_view>

#include "import/ImportRecords.h"
#include "import/ImportSink.h"
#include "platform/Calendar.h"
#include "platform/RegionalSettings.h"

namespace tb {

struct BankReadContext {
    LedgerDate now = 0;
    RegionalSettings regional; // the device's settings, for the system's own CSV files
    ImportSink* sink = nullptr;
};

struct [[nodiscard]] BankReadResult {
    // Lines (CSV) or transactions (QIF, OFX) handled; 0 when the file gave nothing readable.
    unsigned count = 0;
    // A record could not be staged: the reader stopped there, and the import must not go on.
    bool stagingFailed = false;
};

// The text without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// Stores Windows-1252 text in a record field: at most limit characters (and what the field
// holds with its NUL), control characters as blanks, the rest of the field zeroed.
void StoreBankText(char* field, std::size_t fieldSize, std::string_view text, std::size_t limit);

// The record's date through the profile's scope filter, then appended when accepted. False only
// when the append failed.
[[nodiscard]] bool StageRecord(const ImportedOperationRecord& record,
                               const ImportProfileRecord& profile, BankReadContext& context);

} // namespace tb
