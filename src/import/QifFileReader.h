// Reads QIF bank statements into staged operations: the first transaction section of the file.
#pragma once

#include <string>
#include <string_view>

#include "import/BankReader.h"
#include "platform/FileSystem.h"

namespace tb {

// The fields of one QIF transaction that the reader keeps, in Windows-1252, each cut to its
// length: date 10, memo 15, payee 15, number 15, category 15, amount 15.
struct QifTransaction {
    std::string date, memo, payee, number, category, amount;
    bool Empty() const;
};

// Whether a "!" line opens a section of transactions: "!Type:" then "Bank", "Cash", "CCard",
// "Oth A" or "Oth L", in any case.
bool IsQifTransactionHeader(std::string_view line);

// The staged operation of a transaction; false when its date cannot be read (dropped).
bool ConvertQifTransaction(const QifTransaction& transaction, const ImportProfileRecord& profile,
                           LedgerDate now, ImportedOperationRecord& record);

class QifFileReader {
  public:
    // Skips every list section up to the first transaction section and reads that one; the
    // count is its transactions. A file without such a section gives 0.
    BankReadResult Read(File& file, const ImportProfileRecord& profile, BankReadContext& context);
};

} // namespace tb
