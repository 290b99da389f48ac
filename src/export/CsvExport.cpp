// The CSV writer. Every line is assembled into one buffer; names and memos are the records'
// Windows-1252 bytes, the program's own texts are converted to that code page.
#include "export/CsvExport.h"

#include <array>

#include "ledger/Amounts.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "resources/ids/ExportDlgIds.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

using namespace ExportDlg;

// Writes one account's operations as semicolon-separated lines and returns the whole file as a
// string. CsvExportWriter works out the date window and the opening balance, then drives a CsvFile
// in file order: head, opening balance, operations inside the window, later operations, totals.
// CsvFile builds each row as a Line, which places texts by column and passes them through
// AppendCsvField for quoting. The totals and the closing balance come from the first group of
// operations alone. Record fields go out as their stored bytes, while program texts and formatted
// values pass through FileText first.
constexpr char kSeparator = ';';
constexpr const char* kLineEnd = "\r\n";
constexpr int kTitleLineFields = 11;

constexpr const char* kProductLine = "Tallybook";
constexpr const char* kHelpLines[] = {
    "The information does not display in columns?",
    "You do not know how to modify operations?",
    "You have modified some operations and are not able to reinstate them on your PDA?",
};
constexpr const char* kFaqLead = "Read the FAQ : ";
constexpr const char* kOpeningBalanceText = "Previous month balance";
constexpr const char* kCurrencyTitle = "Currency";
constexpr const char* kOperationDateTitle = "Operation Date";
constexpr const char* kLastRepetitionTitle = "Last repetition Date";
constexpr const char* kDebitTitle = "Debit";
constexpr const char* kCreditTitle = "Credit";
constexpr const char* kEffectiveTitle = "Effective";
constexpr const char* kMemoTitle = "Memo";
constexpr const char* kBeamedTitle = "Beamed";

// The view points into the record's own array, so the record has to outlive its use. The length is
// bounded by the array size N.
template <std::size_t N> std::string_view FieldBytes(const char (&field)[N]) {
    return std::string_view(field, FieldLength(field, N));
}

// A field needs quotes when it holds the separator, a quote or a line break; commas and blanks do
// not count.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(";\"\r\n") != std::string_view::npos;
}

// Columns of the record lines; the title and balance lines use the first eleven.
enum Column : int {
    // The enumerators are the field positions of a Line, so their order is the column order of the
    // file, and kColumnCount comes out as 12. Lines of kTitleLineFields stop after kBeamedColumn,
    // so a column inserted before it also changes what those lines cover.
    kTypeColumn,
    kModeColumn,
    kCurrencyColumn,
    kRepeatColumn,
    kOperationDateColumn,
    kLastRepetitionColumn,
    kDebitColumn,
    kCreditColumn,
    kEffectiveColumn,
    kMemoColumn,
    kBeamedColumn,
    kReconciledColumn,
    kColumnCount,
};
// The balance and total lines put their label under "Last repetition Date".
constexpr int kLabelColumn = kLastRepetitionColumn;

// Program text in the file's code page; ASCII, the usual case, as it is.
std::string FileText(std::string utf8) {
    // ASCII bytes are the same in both encodings, so the first byte of 0x80 or more decides that
    // the whole text is converted.
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return Utf8ToWindows1252(utf8);
    }
    return utf8;
}

// The program's texts a file uses, in the code page of the file.
struct Vocabulary {
    // Loaded once per CsvFile rather than per row. Rows take views of these strings, so they must
    // not change while a row is being built.
    std::string yes = FileText(LoadString(kYesText));
    std::string no = FileText(LoadString(kNoText));
    std::string notApplicable = FileText(LoadString(kNotApplicableText));
    std::string transfer = FileText(LoadString(kTransferText));
};

// A line of `fields` fields (at most kColumnCount), all empty except the ones given by column
// (0-based).
class Line {
  public:
    explicit Line(int fields) : count_(static_cast<std::size_t>(fields)) {}
    Line& Set(int column, std::string_view text) {
        // Keeps a view and not a copy: the text must live until AppendTo has run. That is why
        // callers hold formatted amounts and dates in named strings before the chain of calls. A
        // column at or past count_ is stored but not written.
        fields_[static_cast<std::size_t>(column)] = text;
        return *this;
    }
    void AppendTo(std::string& out) const {
        for (std::size_t i = 0; i < count_; ++i) {
            // The separator goes between fields, so empty ones still hold their place: three
            // fields with just the middle one set to x give ;x; and the line end.
            if (i != 0)
                out += kSeparator;
            AppendCsvField(out, fields_[i]);
        }
        out += kLineEnd;
    }

  private:
    std::array<std::string_view, kColumnCount> fields_{};
    std::size_t count_;
};

class CsvFile {
  public:
    CsvFile(const ExportBook& book, const CsvExportContext& context)
        : book_(book), context_(context) {}

    void Head() {
        Line(kTitleLineFields).Set(0, kProductLine).AppendTo(out_);
        for (const char* help : kHelpLines)
            Line(kTitleLineFields).Set(1, help).AppendTo(out_);
        const std::string faq = kFaqLead + FileText(context_.helpAddress);
        Line(kTitleLineFields).Set(1, faq).AppendTo(out_);
        const std::string type = Local(kTypeText), mode = Local(kModeText),
                          repeat = Local(kRepeatCaption), reconciled = Local(kReconciledText);
        Line(kColumnCount)
            .Set(kTypeColumn, type)
            .Set(kModeColumn, mode)
            .Set(kCurrencyColumn, kCurrencyTitle)
            .Set(kRepeatColumn, repeat)
            .Set(kOperationDateColumn, kOperationDateTitle)
            .Set(kLastRepetitionColumn, kLastRepetitionTitle)
            .Set(kDebitColumn, kDebitTitle)
            .Set(kCreditColumn, kCreditTitle)
            .Set(kEffectiveColumn, kEffectiveTitle)
            .Set(kMemoColumn, kMemoTitle)
            .Set(kBeamedColumn, kBeamedTitle)
            .Set(kReconciledColumn, reconciled)
            .AppendTo(out_);
    }

    // The opening balance: Credit column when 0 or more, else Debit.
    void Opening(Amount opening) {
        const std::string label = std::string(kOpeningBalanceText) + " :";
        // The amount is formatted with its sign; the choice of column below does not turn a
        // negative balance into a positive one.
        const std::string amount = Money(opening);
        Line(kTitleLineFields)
            .Set(kLabelColumn, label)
            .Set(opening >= 0 ? kCreditColumn : kDebitColumn, amount)
            .AppendTo(out_);
    }

    // The effective argument does nothing but fill the Effective column; the caller decides it
    // from the window.
    void Record(const ExportOperation& operation, bool effective) {
        const OperationRecord& op = operation.record;
        const bool income = (op.flags & kOpIncome) != 0;
        std::string_view mode = vocabulary_.transfer;
        // A mode key of 0 stands for a transfer and shows that text. A key the book does not find
        // leaves the column empty instead of failing the export.
        if (op.modeKey != 0) {
            const ModeRecord* record = book_.Mode(op.modeKey);
            mode = record ? FieldBytes(record->name) : std::string_view();
        }
        const bool repetitive = (op.flags & kOpRepetitive) != 0;
        // This is the effective date the book holds for the operation, the same one the caller
        // compares with the window, and not the record's own date.
        const std::string date = Day(operation.effective);
        // Stays the not-applicable text for an operation that does not repeat. For the others the
        // date comes from NextOccurrence, which starts from the record's own date.
        std::string lastRepetition = vocabulary_.notApplicable;
        if (repetitive) {
            LedgerDate next = op.date;
            NextOccurrence(op, next);
            lastRepetition = Day(next);
        }
        // Written as stored, without a sign for the kind; the choice between the Credit and Debit
        // columns tells income from expense.
        const std::string amount = Money(op.amount);
        Line(kColumnCount)
            .Set(kTypeColumn, book_.TypeName(op.typeKey, income))
            .Set(kModeColumn, mode)
            .Set(kCurrencyColumn, book_.CurrencyName(op.currencyIndex))
            .Set(kRepeatColumn, YesNo(repetitive))
            .Set(kOperationDateColumn, date)
            .Set(kLastRepetitionColumn, lastRepetition)
            .Set(income ? kCreditColumn : kDebitColumn, amount)
            .Set(kEffectiveColumn, YesNo(effective))
            .Set(kMemoColumn, FieldBytes(op.memo))
            .Set(kBeamedColumn, YesNo((op.flags & kOpBeamed) != 0))
            .Set(kReconciledColumn, YesNo((op.flags & kOpReconciled) != 0))
            .AppendTo(out_);
    }

    // The totals of group one and the closing balance: Credit column when above 0, else Debit.
    void Close(Amount debit, Amount credit, Amount closing) {
        const std::string grandTotal = Local(kGrandTotalText), balance = Local(kBalanceText);
        const std::string debitText = Money(debit), creditText = Money(credit),
                          closingText = Money(closing);
        Line(kTitleLineFields)
            .Set(kLabelColumn, grandTotal)
            .Set(kDebitColumn, debitText)
            .Set(kCreditColumn, creditText)
            .AppendTo(out_);
        Line(kTitleLineFields)
            .Set(kLabelColumn, balance)
            .Set(closing > 0 ? kCreditColumn : kDebitColumn, closingText)
            .AppendTo(out_);
    }

    // Moves the text out, so it has to be the last call on the object.
    std::string Take() { return std::move(out_); }

  private:
    static std::string Local(int stringId) { return FileText(LoadString(stringId)); }
    std::string Money(Amount amount) const {
        return FileText(FormatAmount(amount, context_.regional));
    }
    std::string Day(LedgerDate date) const {
        return FileText(FormatDate(date, true, context_.regional));
    }
    // Returns a view into vocabulary_, valid as long as this CsvFile exists.
    std::string_view YesNo(bool yes) const { return yes ? vocabulary_.yes : vocabulary_.no; }

    // Both references are kept for the object's whole life, so the book and the context must
    // outlive it.
    const ExportBook& book_;
    const CsvExportContext& context_;
    Vocabulary vocabulary_;
    std::string out_;
};

} // namespace

void AppendCsvField(std::string& line, std::string_view field) {
    // A plain field is copied as it is. Otherwise it is wrapped in quotes and each quote inside is
    // doubled: a;b becomes "a;b", and 5" disk; new becomes "5"" disk; new".
    if (!NeedsQuotes(field)) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string CsvExportWriter(const ExportBook& book, const ExportAccount& account,
                            const ExportPeriod& period, const CsvExportContext& context) {
    // The window splits the operations in two groups: from through end, both included, are
    // effective; after end through last are listed as not yet effective. Others are left out.
    const ExportWindow window = WindowOf(period, context.now);
    // A monthly export opens with the balance one second before the month starts, so operations at
    // monthStart itself are not counted in the opening balance and again in the rows. A monthStart
    // of 0 is passed as 0 instead of stepping below it. Any other export starts from the account's
    // initial balance.
    const Amount opening = period.monthly
                               ? book.BalanceAt(account, context.now,
                                                period.monthStart == 0 ? 0 : period.monthStart - 1)
                               : account.record.initialBalance;
    CsvFile file(book, context);
    file.Head();
    file.Opening(opening);
    Amount debit = 0;
    Amount credit = 0;
    // The account holds indexes into the book's operations, and rows keep the order of that index
    // list; nothing is sorted here.
    for (const std::uint32_t index : account.operations) {
        const ExportOperation& operation = book.operations()[index];
        if (operation.effective < window.from || operation.effective > window.end)
            continue;
        file.Record(operation, true);
        if (operation.record.flags & kOpIncome)
            credit += operation.record.amount;
        else
            debit += operation.record.amount;
    }
    // A second pass puts the later operations after all effective ones, whatever their order in
    // the account. They are not added to debit or credit, so the totals written next do not
    // include them.
    for (const std::uint32_t index : account.operations) {
        const ExportOperation& operation = book.operations()[index];
        if (operation.effective > window.end && operation.effective <= window.last)
            file.Record(operation, false);
    }
    // An opening balance of 100 with 50 credit and 80 debit closes at 70, in the Credit column;
    // with 180 debit it closes at -30, in the Debit column.
    file.Close(debit, credit, opening + credit - debit);
    return file.Take();
}

} // namespace tb
