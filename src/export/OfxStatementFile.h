// One account's OFX 2.0 statement: header, transactions and footer assembled in memory, then
// written as one UTF-8 file whose last bytes are "</OFX>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ledger/Records.h"
#include "platform/FileSystem.h"

namespace tb {

// What the header and the footer of a statement say.
struct OfxStatement {
    std::string currencyCode;        // CURDEF, "EUR"
    std::string accountName;         // ACCTID: the account's name (record bytes)
    LedgerDate startDate = 0;        // DTSTART
    LedgerDate endDate = 0;          // DTEND: the time of the export
    LedgerDate serverDate = 0;       // DTSERVER and DTASOF: the time of the export
    std::uint32_t transactionId = 0; // TRNUID
    Amount balance = 0;              // BALAMT
};

// One operation as a statement transaction; texts are record bytes, empty ones are left out.
struct OfxExportTransaction {
    bool credit = false;
    LedgerDate posted = 0;
    Amount amount = 0; // signed: negative for a debit
    std::uint32_t identifier = 0;
    std::string chequeNumber;
    std::string name;
    std::string memo;
    std::string currencyCode; // set when it differs from the account's currency
    double currencyRate = 1;  // account-currency units per unit of currencyCode
};

// The bytes of record text (Windows-1252) as XML character data: UTF-8 with "&", "<" and ">"
// written as entities and control characters other than tab as blanks.
std::string XmlText(std::string_view recordBytes);
// "YYYYMMDD".
std::string OfxDate(LedgerDate date);

class OfxStatementFile {
  public:
    void WriteHeader(const OfxStatement& statement);
    void Append(const OfxExportTransaction& transaction);
    void WriteFooter(const OfxStatement& statement);
    // Creates the file at path (replacing one of the same name) and writes the statement in one
    // piece; false, with the cause in error, when it cannot.
    [[nodiscard]] bool Close(FileSystem& files, const std::string& path, FileError& error);

    const std::string& text() const { return text_; }

  private:
    void Line(std::string_view text);
    void Element(std::string_view tag, std::string_view value);

    std::string text_;
};

} // namespace tb
