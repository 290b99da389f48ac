// OFX statement text. The file is XML declared UTF-8: names and memos are converted from the
// records' Windows-1252 and escaped, since a raw byte of 0x80 or more, "&" or "<" would make the
// file unreadable to every XML reader.
#include "export/OfxStatementFile.h"

#include <cstdio>

#include "export/ExportFiles.h"
#include "ledger/LedgerCalendar.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

// Builds an OFX statement by appending CR LF lines to one string, which reaches the file system
// only in Close. The caller keeps the order: WriteHeader, one Append per transaction, WriteFooter,
// Close. The header leaves aggregates open, the transactions go inside them, and the footer closes
// them. Line and Element add text as it is, so account names, payee names and memos pass through
// XmlText first.
constexpr const char* kLineEnd = "\r\n";

// Ends with SONRS and SIGNONMSGSRSV1 still open; WriteHeader adds the server date and language and
// then closes both. The XML declaration has to stay the first line, as XML allows nothing before
// it.
constexpr const char* kHeaderLines[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<?OFX OFXHEADER=\"200\" VERSION=\"200\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
    "NEWFILEUID=\"NONE\"?>",
    "",
    "<OFX>",
    "<SIGNONMSGSRSV1>",
    "<SONRS>",
    "<STATUS>",
    "<CODE>0</CODE>",
    "<SEVERITY>INFO</SEVERITY>",
    "</STATUS>",
};

constexpr const char* kCredit = "CREDIT";
constexpr const char* kDebit = "DEBIT";

// Two decimals with "." whatever the device's decimal symbol.
std::string OfxAmount(double amount) {
    char text[64];
    // snprintf takes its decimal point from the C locale, which is "." unless the program changes
    // LC_NUMERIC with setlocale.
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// A rate in decimal notation without trailing zeros ("0.8", "6.55957").
std::string OfxRate(double rate) {
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", rate);
    std::string out = text;
    // One digit always stays after the point: "0.80000000" becomes "0.8" and "1.00000000" stops at
    // "1.0". Testing the character before the last keeps the loop from leaving a bare "1.".
    while (out.size() > 1 && out.back() == '0' && out[out.size() - 2] != '.')
        out.pop_back();
    return out;
}

} // namespace

std::string XmlText(std::string_view recordBytes) {
    std::string out;
    out.reserve(recordBytes.size());
    for (const char byte : recordBytes) {
        // The cast matters where char is signed: byte 0xE9 would otherwise arrive as a negative
        // number instead of 233.
        const char32_t code = FromWindows1252(static_cast<unsigned char>(byte));
        switch (code) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            // XML 1.0 does not allow most control characters, even as entities. CR and LF become
            // blanks too, so a memo with line breaks still gives a one-line element.
            AppendUtf8(out, code < 0x20 && code != U'\t' ? U' ' : code);
        }
    }
    return out;
}

std::string OfxDate(LedgerDate date) {
    const CivilDate civil = CivilDateOf(date);
    char text[32];
    // The precisions pad with zeros, so 5 March 2024 gives "20240305".
    std::snprintf(text, sizeof text, "%.4d%.2d%.2d", civil.year, civil.month, civil.day);
    return text;
}

void OfxStatementFile::Line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
}

void OfxStatementFile::Element(std::string_view tag, std::string_view value) {
    text_ += '<';
    text_ += tag;
    text_ += '>';
    text_ += value;
    text_ += "</";
    text_ += tag;
    text_ += '>';
    text_ += kLineEnd;
}

void OfxStatementFile::WriteHeader(const OfxStatement& statement) {
    for (const char* line : kHeaderLines)
        Line(line);
    Element("DTSERVER", OfxDate(statement.serverDate));
    Element("LANGUAGE", "FRA");
    Line("</SONRS>");
    Line("</SIGNONMSGSRSV1>");
    Line("<BANKMSGSRSV1>");
    Line("<STMTTRNRS>");
    Element("TRNUID", std::to_string(statement.transactionId));
    Line("<STATUS>");
    Element("CODE", "0");
    Element("SEVERITY", "INFO");
    Line("</STATUS>");
    Line("<STMTRS>");
    Element("CURDEF", statement.currencyCode);
    Line("<BANKACCTFROM>");
    Element("BANKID", "TB3");
    Element("ACCTID", XmlText(statement.accountName));
    Element("ACCTTYPE", "checking");
    Line("</BANKACCTFROM>");
    // Stays open after the two dates: Append adds its STMTTRN entries here and WriteFooter closes
    // the list.
    Line("<BANKTRANLIST>");
    Element("DTSTART", OfxDate(statement.startDate));
    Element("DTEND", OfxDate(statement.endDate));
}

void OfxStatementFile::Append(const OfxExportTransaction& transaction) {
    Line("<STMTTRN>");
    // The type comes from the flag alone and the amount below keeps its own sign, so whoever fills
    // the transaction must make the two agree.
    Element("TRNTYPE", transaction.credit ? kCredit : kDebit);
    Element("DTPOSTED", OfxDate(transaction.posted));
    Element("TRNAMT", OfxAmount(transaction.amount));
    Element("FITID", std::to_string(transaction.identifier));
    if (!transaction.chequeNumber.empty())
        Element("CHECKNUM", transaction.chequeNumber);
    if (!transaction.name.empty())
        Element("NAME", XmlText(transaction.name));
    if (!transaction.memo.empty())
        Element("MEMO", XmlText(transaction.memo));
    // An empty code means the account's own currency; currencyRate is then not read.
    if (!transaction.currencyCode.empty()) {
        // The transaction's currency is an aggregate: the rate to the statement's currency and
        // the currency's code.
        Line("<CURRENCY>");
        Element("CURRATE", OfxRate(transaction.currencyRate));
        Element("CURSYM", transaction.currencyCode);
        Line("</CURRENCY>");
    }
    Line("</STMTTRN>");
}

void OfxStatementFile::WriteFooter(const OfxStatement& statement) {
    // The ledger and available balances carry the same amount and date, so each text is made once.
    const std::string balance = OfxAmount(statement.balance);
    const std::string asOf = OfxDate(statement.serverDate);
    // From here on the closing tags mirror, innermost first, what WriteHeader left open:
    // BANKTRANLIST, STMTRS, STMTTRNRS, BANKMSGSRSV1 and OFX. An aggregate added to one method
    // needs its counterpart in the other.
    Line("</BANKTRANLIST>");
    Line("<LEDGERBAL>");
    Element("BALAMT", balance);
    Element("DTASOF", asOf);
    Line("</LEDGERBAL>");
    Line("<AVAILBAL>");
    Element("BALAMT", balance);
    Element("DTASOF", asOf);
    Line("</AVAILBAL>");
    Line("</STMTRS>");
    Line("</STMTTRNRS>");
    Line("</BANKMSGSRSV1>");
    // Appended directly because Line would put a CR LF after the last tag.
    text_ += "</OFX>";
}

bool OfxStatementFile::Close(FileSystem& files, const std::string& path, FileError& error) {
    // Writes what has been assembled so far; it does not add the footer.
    return WriteExportFile(files, path, text_, error);
}

} // namespace tb
