// The QIF writer: one buffer per file, the records' bytes as they are.
#include "export/QifExport.h"

#include <cstdio>

#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// Turns one account's operations into QIF text: the header, then one record per operation, made of
// lines that start with a letter code and closed by "^". QifExportWriter reduces the period to two
// inclusive date limits and filters the account's operation indexes with them; AppendOperation
// writes each record that passes.
constexpr const char* kQifHeader = "!Type:Bank\r\n";

template <std::size_t N> std::string_view FieldBytes(const char (&field)[N]) {
    // The view points into the record itself, so it must not outlive it.
    return std::string_view(field, FieldLength(field, N));
}

void AppendLine(std::string& out, char code, std::string_view text) {
    out += code;
    out += text;
    out += "\r\n";
}

void AppendOperation(std::string& out, const ExportBook& book, const ExportOperation& operation,
                     std::uint8_t dateOrder) {
    const OperationRecord& op = operation.record;
    const bool income = (op.flags & kOpIncome) != 0;
    const std::string_view memo = FieldBytes(op.memo);
    AppendLine(out, 'L', book.TypeName(op.typeKey, income));
    AppendLine(out, 'P', memo);
    // Only the N line is cut down: memo "123 rent" gives "N123", while P and M keep the whole
    // memo. A memo without leading digits still gives an N line, with nothing after the letter.
    if (book.NumbersCheques(op.modeKey))
        AppendLine(out, 'N', LeadingDigits(memo));
    const CivilDate date = CivilDateOf(operation.effective);
    const bool monthFirst = dateOrder == kQifMonthDayYear;
    char text[48];
    // 5 March 2024 gives "05/03/2024", or "03/05/2024" with the month first. ".2" is a minimum
    // width, so the year keeps its four digits. Any dateOrder other than kQifMonthDayYear puts the
    // day first.
    std::snprintf(text, sizeof text, "%.2d/%.2d/%.2d", monthFirst ? date.month : date.day,
                  monthFirst ? date.day : date.month, date.year);
    AppendLine(out, 'D', text);
    // The income flag decides the sign: 12.5 without the flag is written as "T-12.50".
    const double amount = income ? op.amount : -static_cast<double>(op.amount);
    std::snprintf(text, sizeof text, "%.2f", amount);
    AppendLine(out, 'T', text);
    AppendLine(out, 'M', memo);
    if (op.flags & kOpReconciled)
        AppendLine(out, 'C', "X");
    out += "^\r\n";
}

} // namespace

std::string_view LeadingDigits(std::string_view memo) {
    std::size_t length = 0;
    // Comparing with '0' and '9' keeps the test independent of the locale and of bytes above 0x7F.
    while (length < memo.size() && memo[length] >= '0' && memo[length] <= '9')
        ++length;
    return memo.substr(0, length);
}

std::string QifExportWriter(const ExportBook& book, const ExportAccount& account,
                            const ExportPeriod& period, std::uint8_t dateOrder) {
    std::string out = kQifHeader;
    // For a full file the limits span 0 to kLastLedgerDate, so one loop serves both cases.
    const LedgerDate from = period.monthly ? period.monthStart : 0;
    const LedgerDate last = period.monthly ? MonthEnd(period.monthStart) : kLastLedgerDate;
    for (const std::uint32_t index : account.operations) {
        const ExportOperation& operation = book.operations()[index];
        if (operation.effective >= from && operation.effective <= last)
            AppendOperation(out, book, operation, dateOrder);
    }
    return out;
}

} // namespace tb
