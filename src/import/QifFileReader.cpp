// Reads QIF bank statements into staged operations.
#include "import/QifFileReader.h"

#include <cstdint>

#include "import/BankAmount.h"
#include "import/BankDate.h"
#include "import/BankFileInput.h"
#include "import/CsvFileReader.h"
#include "strings/Windows1252.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// Stages the transactions of the first transaction section in a QIF statement, line by line. Lines
// before a matching "!Type:" header are skipped; after it, the first character of a line picks the
// field that keeps the rest, and "^" closes the transaction. Closing converts the kept texts to a
// record, hands it to staging and empties the fields for the next one. Texts are converted to
// Windows-1252 and cut when they are kept, so the later steps compare and combine the shortened
// forms.
constexpr std::size_t kQifLineLimit = 256; // a code and at most 255 characters
constexpr std::size_t kQifDateLength = 10;
constexpr std::size_t kQifTextLength = 15;
// The length of a date with three one-digit parts, such as "1/2/5". Anything shorter counts as no
// date.
constexpr std::size_t kQifShortestDate = 5;
constexpr std::size_t kQifMemoLimit = 25;
constexpr char kHeaderMark = '!';
constexpr char kEndOfTransaction = '^';
constexpr char kYearMark = '\'';
constexpr char kCategorySeparator = ':';
constexpr std::string_view kTypePrefix = "!type:";
constexpr const char* kTransactionSections[] = {"bank", "cash", "ccard", "oth a", "oth l"};

// The first separator of a QIF date is "/", else ".", else "-"; the second the same "." or "-"
// again, else an apostrophe, else a "/".
bool CutQifDate(std::string_view date, std::string_view parts[3]) {
    std::size_t first = std::string_view::npos;
    // The order of the candidates decides, not their position in the text: a "/" anywhere wins
    // over an earlier "." or "-".
    for (char candidate : {'/', '.', '-'}) {
        first = date.find(candidate);
        if (first != std::string_view::npos)
            break;
    }
    if (first == std::string_view::npos)
        return false;
    std::size_t second = std::string_view::npos;
    if (date[first] != '/')
        second = date.find(date[first], first + 1);
    // "3/15'24" is cut here into "3", "15" and "24". "3/15/24" has no apostrophe and falls through
    // to the second "/", while "15.03.2024" was already settled by its second ".".
    if (second == std::string_view::npos)
        second = date.find(kYearMark, first + 1);
    if (second == std::string_view::npos)
        second = date.find('/', first + 1);
    if (second == std::string_view::npos)
        return false;
    parts[0] = date.substr(0, first);
    parts[1] = date.substr(first + 1, second - first - 1);
    parts[2] = date.substr(second + 1);
    return true;
}

// N 000123, P and M: "123 SHOP"; M is left out when it repeats P.
std::string QifMemo(const QifTransaction& transaction) {
    // The number's leading digits as a decimal integer, without leading zeros; 0 gives nothing.
    std::string memo;
    std::string_view number = TrimBlanks(transaction.number);
    // "000123A" gives "123"; "000" and "ABC" give nothing, so the memo then starts with the payee.
    while (!number.empty() && number.front() == '0')
        number.remove_prefix(1);
    for (char c : number) {
        if (c < '0' || c > '9')
            break;
        memo += c;
    }
    auto append = [&memo](const std::string& text) {
        if (!memo.empty())
            memo += ' ';
        memo += text;
    };
    if (!transaction.payee.empty())
        append(transaction.payee);
    // Both texts were cut to 15 characters when kept, so two that differ only after that count as
    // a repeat.
    if (!transaction.memo.empty() && transaction.memo != transaction.payee)
        append(transaction.memo);
    return memo;
}

// Converts before cutting, so length counts Windows-1252 characters and a UTF-8 sequence is not
// split. A repeated code in one transaction replaces the earlier text.
void Keep(std::string& field, std::string_view text, std::size_t length, bool utf8) {
    field = BankTextToWindows1252(text, utf8);
    if (field.size() > length)
        field.resize(length);
}

} // namespace

bool QifTransaction::Empty() const {
    return date.empty() && memo.empty() && payee.empty() && number.empty() && category.empty() &&
           amount.empty();
}

bool IsQifTransactionHeader(std::string_view line) {
    line = TrimBlanks(line);
    if (line.size() < kTypePrefix.size() ||
        CompareNoCase(line.substr(0, kTypePrefix.size()), kTypePrefix) != 0)
        return false;
    // The rest of the line must be the whole section name: "!Type: Bank " matches, "!Type:Bank2"
    // does not.
    const std::string_view section = TrimBlanks(line.substr(kTypePrefix.size()));
    for (const char* name : kTransactionSections) {
        if (CompareNoCase(section, name) == 0)
            return true;
    }
    return false;
}

// Only the date can cause a drop; an amount without digits is not tested for here.
bool ConvertQifTransaction(const QifTransaction& transaction, const ImportProfileRecord& profile,
                           LedgerDate now, ImportedOperationRecord& record) {
    record = ImportedOperationRecord{};
    OperationRecord& operation = record.operation;
    // A missing or too short date takes the current date, whereas a longer one that cannot be read
    // drops the transaction.
    if (transaction.date.size() < kQifShortestDate) {
        operation.date = now;
    } else {
        std::string_view parts[3];
        if (!CutQifDate(transaction.date, parts))
            return false;
        const DateNumber a = ReadDateNumber(parts[0]);
        const DateNumber b = ReadDateNumber(parts[1]);
        const DateNumber year = ReadDateNumber(parts[2]);
        // "03/04/24" is 4 March with kDateOrderMdy and 3 April with any other order value.
        const bool monthFirst = profile.fileDateOrder == kDateOrderMdy;
        const std::optional<LedgerDate> date =
            StagedDate(ExpandYear(year.value, year.digits, CivilDateOf(now).year),
                       monthFirst ? a.value : b.value, monthFirst ? b.value : a.value);
        if (!date)
            return false;
        operation.date = *date;
    }

    const BankAmount amount = ParseBankAmount(transaction.amount, LoneSeparator::QifComma);
    operation.amount = amount.magnitude;
    if (!amount.negative)
        operation.flags |= kOpIncome;

    // Number, payee and memo can reach 15 + 1 + 15 + 1 + 15 = 47 characters, so the joined text
    // may be cut at its limit.
    StoreBankText(operation.memo, kMemoSize, QifMemo(transaction), kQifMemoLimit);
    const std::string_view category = transaction.category;
    // "Food:Lunch" gives the hint "Food". Without a ":" find returns npos and the whole category
    // is used.
    StoreBankText(record.typeHint, kHintSize, category.substr(0, category.find(kCategorySeparator)),
                  kQifTextLength);
    StoreBankText(record.modeHint, kModeHintSize, transaction.number, kQifTextLength);
    return true;
}

BankReadResult QifFileReader::Read(File& file, const ImportProfileRecord& profile,
                                   BankReadContext& context) {
    BankReadResult result;
    // The encoding is settled for the whole file first, since it applies to every field kept
    // below.
    const bool utf8 = HoldsUtf8(file);
    BankFileInput input(file);
    std::string line;
    bool inSection = false;
    while (!inSection && input.ReadLine(line, kQifLineLimit))
        inSection = !line.empty() && line[0] == kHeaderMark && IsQifTransactionHeader(line);
    if (!inSection)
        return result;

    QifTransaction transaction;
    // A transaction counts when it holds something; an empty one ("^" after "^") is passed over.
    auto close = [&]() {
        // This also makes the call after the loop harmless when the last "^" has already closed
        // everything.
        if (transaction.Empty())
            return true;
        ++result.count;
        ImportedOperationRecord record;
        // A transaction with an unreadable date is counted but not staged, and still gives true;
        // only a failed StageRecord gives false and ends the read.
        const bool staged = !ConvertQifTransaction(transaction, profile, context.now, record) ||
                            StageRecord(record, profile, context);
        transaction = QifTransaction{};
        return staged;
    };
    while (input.ReadLine(line, kQifLineLimit)) {
        if (line.empty())
            continue;
        // Any "!" line ends the section, even one that opens another transaction section.
        if (line[0] == kHeaderMark)
            break;
        if (line[0] == kEndOfTransaction) {
            if (!close()) {
                result.stagingFailed = true;
                return result;
            }
            continue;
        }
        const std::string_view text = std::string_view(line).substr(1);
        // The codes are upper case only; lines with other codes are passed over without ending the
        // transaction.
        switch (line[0]) {
        case 'D':
            Keep(transaction.date, text, kQifDateLength, utf8);
            break;
        case 'M':
            Keep(transaction.memo, text, kQifTextLength, utf8);
            break;
        case 'P':
            Keep(transaction.payee, text, kQifTextLength, utf8);
            break;
        case 'N':
            Keep(transaction.number, text, kQifTextLength, utf8);
            break;
        case 'L':
            Keep(transaction.category, text, kQifTextLength, utf8);
            break;
        case 'T':
            Keep(transaction.amount, text, kQifTextLength, utf8);
            break;
        default:
            break;
        }
    }
    // The last transaction counts even without its closing "^".
    if (!close())
        result.stagingFailed = true;
    return result;
}

} // namespace tb
