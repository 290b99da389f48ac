// Reads OFX bank statements (SGML or XML) into staged operations: the last transaction list.
#pragma once

#include <string>
#include <string_view>

#include "import/BankReader.h"
#include "platform/FileSystem.h"

namespace tb {

// An element value as Windows-1252 text: blanks and line ends around it removed, character
// entities ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#233;", "&#xE9;") decoded.
std::string DecodeOfxValue(std::string_view raw, bool utf8);

// The staged operation of a gathered transaction; false when it has no amount or no readable
// posted date (the transaction is dropped). A transaction without NAME is named by its payee's
// NAME, else by its MEMO.
bool ConvertOfxTransaction(const OfxTransaction& transaction, std::string_view payeeName,
                           ImportedOperationRecord& record);

class OfxFileReader {
  public:
    // Every "<" starts an element, wherever it stands. Only the transactions of the last
    // <BANKTRANLIST> count; the count is those retained.
    BankReadResult Read(File& file, const ImportProfileRecord& profile, BankReadContext& context);
};

} // namespace tb
