// The OFX export: one statement per account, every operation of the account whatever its date,
// all accounts in one pass over the operations.
#pragma once

#include <string>
#include <string_view>

#include "export/ExportBook.h"
#include "export/ExportFiles.h"
#include "export/OfxStatementFile.h"
#include "platform/Random.h"

namespace tb {

struct OfxExportContext {
    LedgerDate now = 0;
    LedgerDate historyStart = 0;
};

// The cheque number a memo starts with and the memo that stays: the decimal digits the memo
// begins with when they read as a number from 1 to 4,294,967,295, and the memo after them; no
// cheque number and the whole memo otherwise.
struct ChequeSplit {
    std::string number;
    std::string_view memo;
};
ChequeSplit SplitChequeNumber(std::string_view memo);

// The statement transaction of an operation of an account whose currency is accountCurrency.
OfxExportTransaction BuildOfxTransaction(const ExportBook& book, const ExportOperation& operation,
                                         std::uint32_t accountCurrency);

// Writes "<account name>.ofx" for every account into folder. A file that cannot be written is
// noted in the report and the other accounts are still written.
ExportReport OfxExportWriter(FileSystem& files, const std::string& folder, const ExportBook& book,
                             const OfxExportContext& context, RandomSource& random);

} // namespace tb
