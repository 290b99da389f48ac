// What the bank file readers share.
#include "import/BankReader.h"

#include <algorithm>
#include <cstring>

#include "import/ScopeFilter.h"

namespace tb {

// Gives the file readers their common last steps: trimming a text, storing it in a fixed-size
// record field, and passing the finished record through the scope filter to the context's sink.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// fieldSize must be at least 1; one byte is held back so the zeroed field keeps its NUL.
void StoreBankText(char* field, std::size_t fieldSize, std::string_view text, std::size_t limit) {
    std::memset(field, 0, fieldSize);
    const std::size_t length = std::min({text.size(), limit, fieldSize - 1});
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        field[i] = c < 0x20 ? ' ' : static_cast<char>(c);
    }
}

bool StageRecord(const ImportedOperationRecord& record, const ImportProfileRecord& profile,
                 BankReadContext& context) {
    // A record out of scope returns true, so callers count it as they count a staged one.
    if (!ScopeFilter(profile, record.operation.date, context.now))
        return true;
    return context.sink->Append(record);
}

} // namespace tb
