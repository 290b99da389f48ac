// Runs a bank file reader on text in memory and keeps what it stages.
#pragma once

#include <climits>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "import/BankReader.h"
#include "import/CsvFileReader.h"
#include "import/MemoryFile.h"
#include "support/FakePlatform.h"

namespace tb::testing {

// Stands in for the real staging area: it keeps copies in arrival order and can be made to fail
// after a chosen number of records.
class VectorSink final : public ImportSink {
  public:
    bool Append(const ImportedOperationRecord& record) override {
        // Checked before the record is stored, so a capacity of 0 refuses the very first one.
        if (records.size() >= capacity)
            return false;
        records.push_back(record);
        return true;
    }
    std::vector<ImportedOperationRecord> records;
    std::size_t capacity = SIZE_MAX;
};

// Joins the reader's own result with the records the sink received, so a test can compare what was
// counted with what was kept.
struct Reading {
    unsigned count = 0;
    bool stagingFailed = false;
    std::vector<ImportedOperationRecord> staged;
};

// Fields without a parameter stay zero. Roles fill the columns from the first one on, so the list
// must not be longer than columnRoles.
inline ImportProfileRecord Profile(std::uint8_t fileType, std::uint8_t dateOrder = kDateOrderDmy,
                                   std::initializer_list<std::uint8_t> roles = {},
                                   std::uint8_t separator = kSeparatorSemicolon) {
    ImportProfileRecord profile{};
    profile.fileType = fileType;
    profile.fileDateOrder = dateOrder;
    profile.separator = separator;
    std::size_t i = 0;
    for (std::uint8_t role : roles)
        profile.columnRoles[i++] = role;
    return profile;
}

// Now is 2004-03-05 10:00 unless a test says otherwise.
inline LedgerDate kReaderNow = Date(2004, 3, 5, 10);

// The sink, context and file live just for this call, and the context points to the sink; the
// records are therefore copied into the result. The reader belongs to the caller.
template <typename Reader>
Reading ReadText(Reader& reader, std::string_view text, const ImportProfileRecord& profile,
                 LedgerDate now = kReaderNow, RegionalSettings regional = {},
                 std::size_t capacity = SIZE_MAX) {
    VectorSink sink;
    sink.capacity = capacity;
    BankReadContext context{now, regional, &sink};
    MemoryFile file(text);
    const BankReadResult result = reader.Read(file, profile, context);
    return {result.count, result.stagingFailed, sink.records};
}

// The value the amount rule gives: (integer x 100 + cents) x 0.01 in single precision.
inline float AmountOfCents(long long cents) {
    // Multiplying by 0.01f and dividing by 100 can differ in the last bit, so tests that compare
    // amounts exactly must keep this form.
    return static_cast<float>(cents) * 0.01f;
}

// Returning a std::string makes the tests compare the characters of the memo.
inline std::string Memo(const ImportedOperationRecord& record) {
    return record.operation.memo;
}
inline bool IsIncome(const ImportedOperationRecord& record) {
    // The flag is masked out because flags can hold other bits as well.
    return (record.operation.flags & kOpIncome) != 0;
}

} // namespace tb::testing
