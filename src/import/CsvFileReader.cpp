// Reads CSV and TSV bank statements, and the system's own CSV export, into staged operations.
#include "import/CsvFileReader.h"

#include "import/BankAmount.h"
#include "import/BankDate.h"
#include "import/BankFileInput.h"
#include "strings/Windows1252.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// Turns each line of a CSV or TSV statement into at most one staged operation. Read tests the
// whole file for UTF-8, then sends each non-empty line either to the generic reader, which finds
// fields through the profile's column roles, or to the reader of the system's own export, whose
// field positions are fixed. Both fill a zeroed record and pass it to StageRecord. The generic
// path also keeps lastCsvDate_, which helps settle the year of dates written without one, so the
// order in which lines and files are read matters there.
constexpr char kQuote = '"';
constexpr char kOwnCsvSeparator = ';';
constexpr char kOwnCsvDateFallback = '-';
constexpr std::size_t kOwnCsvFields = 12;
// Fields of the system's own CSV lines (0-based).
constexpr std::size_t kOwnTypeField = 0;
constexpr std::size_t kOwnModeField = 1;
constexpr std::size_t kOwnDateField = 4;
constexpr std::size_t kOwnDebitField = 6;
constexpr std::size_t kOwnCreditField = 7;
constexpr std::size_t kOwnMemoField = 9;
constexpr const char* kGenericDateSeparators = "/-.";
constexpr char kMonthNameSeparator = '-';

struct Direction {
    const char* text;
    bool income;
};
constexpr Direction kDirections[] = {{"d", false}, {"-", false}, {"debit", false}, {"af", false},
                                     {"c", true},  {"+", true},  {"credit", true}, {"bij", true}};

// A TSV profile ignores its separator setting; for the other types, any value but comma and tab
// means a semicolon.
char SeparatorOf(const ImportProfileRecord& profile) {
    if (profile.fileType == kFileTypeTsv)
        return '\t';
    switch (profile.separator) {
    case kSeparatorComma:
        return ',';
    case kSeparatorTab:
        return '\t';
    default:
        return ';';
    }
}

// Characters over the limit are dropped while the caller's scan goes on, so a very long field does
// not shift the columns after it.
void AppendBounded(std::string& field, char c) {
    if (field.size() < kCsvFieldLimit)
        field += c;
}

// The three parts of a date cut at two separators; false without the second one.
bool CutDate(std::string_view text, char separator, std::string_view parts[3]) {
    // With a single separator the first two parts are still filled and the third is emptied:
    // "05-jan" returns false but leaves "05" and "jan", which GenericDate uses for dates without a
    // year.
    const std::size_t first = text.find(separator);
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = text.find(separator, first + 1);
    parts[0] = text.substr(0, first);
    if (second == std::string_view::npos) {
        parts[1] = text.substr(first + 1);
        parts[2] = {};
        return false;
    }
    parts[1] = text.substr(first + 1, second - first - 1);
    // The third part takes all the rest, further separators included; ReadDateNumber then reads
    // only its leading digits.
    parts[2] = text.substr(second + 1);
    return true;
}

int CurrentYear(LedgerDate now) {
    return CivilDateOf(now).year;
}

int YearOf(std::string_view part, LedgerDate now) {
    const DateNumber year = ReadDateNumber(part);
    return ExpandYear(year.value, year.digits, CurrentYear(now));
}

// The cheque number's digits followed by a blank, then the information, in at most 59 characters.
std::string GenericMemo(const std::string* cheque, const std::string* information, bool utf8) {
    std::string memo;
    // Takes the first run of digits only: "CHQ 0012345 A7" gives "0012345 ". They are copied as
    // characters, so leading zeros stay.
    if (cheque) {
        std::size_t i = 0;
        while (i < cheque->size() && !((*cheque)[i] >= '0' && (*cheque)[i] <= '9'))
            ++i;
        for (; i < cheque->size() && (*cheque)[i] >= '0' && (*cheque)[i] <= '9' &&
               memo.size() < kMemoInputLimit;
             ++i)
            memo += (*cheque)[i];
        if (!memo.empty())
            memo += ' ';
    }
    // The converted information is added at full length; StoreBankText makes the cut when the memo
    // goes into the record.
    if (information)
        memo += BankTextToWindows1252(*information, utf8);
    return memo;
}

// The income flag is set but never cleared, so the record must come in with zeroed flags, as both
// line readers provide.
void SetDirection(ImportedOperationRecord& record, Amount magnitude, bool income) {
    record.operation.amount = magnitude;
    if (income)
        record.operation.flags |= kOpIncome;
}

} // namespace

// One pass fills the columns from left to right. With ";" as separator, a;"b;""c""";d gives the
// columns a, b;"c" and d. Columns the line does not reach stay empty, and fields beyond the last
// column are ignored.
CsvFields SplitCsvLine(std::string_view line, char separator) {
    CsvFields fields;
    fields.hasSeparator = line.find(separator) != std::string_view::npos;
    std::size_t at = 0;
    for (std::string& field : fields.columns) {
        // A quote opens a quoted field only as its very first character; anywhere else in an
        // unquoted field it is kept as text.
        if (at < line.size() && line[at] == kQuote) {
            // A quoted field runs to its closing quote ("" stands for one quote); a quote never
            // closed runs to the end of the line.
            for (++at; at < line.size(); ++at) {
                if (line[at] != kQuote) {
                    AppendBounded(field, line[at]);
                } else if (at + 1 < line.size() && line[at + 1] == kQuote) {
                    AppendBounded(field, kQuote);
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
        }
        // Reads an unquoted field, and also whatever stands between a closing quote and the next
        // separator, so "12"x becomes 12x.
        for (; at < line.size() && line[at] != separator; ++at)
            AppendBounded(field, line[at]);
        if (at >= line.size())
            break;
        ++at;
    }
    return fields;
}

// An empty result means the text is not in the table, and the caller then goes by the amount's
// sign.
std::optional<bool> DirectionIsIncome(std::string_view field) {
    const std::string_view text = TrimBlanks(field);
    for (const Direction& direction : kDirections) {
        if (CompareNoCase(text, direction.text) == 0)
            return direction.income;
    }
    return std::nullopt;
}

BankReadResult CsvFileReader::Read(File& file, const ImportProfileRecord& profile,
                                   BankReadContext& context) {
    BankReadResult result;
    // The encoding is settled once for the whole file before any line is staged, so all its texts
    // are decoded the same way.
    const bool utf8 = HoldsUtf8(file);
    BankFileInput input(file);
    std::string line;
    while (input.ReadLine(line, kCsvLineLimit)) {
        if (line.empty())
            continue;
        const LineOutcome outcome = profile.fileType == kFileTypeOwnCsv
                                        ? ReadOwnCsvLine(line, profile, context, utf8)
                                        : ReadGenericLine(line, profile, context, utf8);
        // Stops at once; count keeps the lines handled before the failure.
        if (outcome == LineOutcome::StagingFailed) {
            result.stagingFailed = true;
            return result;
        }
        // Rejected lines are left out of the count, but reading goes on with the next line.
        if (outcome == LineOutcome::Handled)
            ++result.count;
    }
    return result;
}

// Works in the order amount, date, memo, staging. Handled covers passed-over lines as well as
// staged ones: a line lacking a needed column or a usable date still counts, without producing an
// operation.
CsvFileReader::LineOutcome CsvFileReader::ReadGenericLine(std::string_view line,
                                                          const ImportProfileRecord& profile,
                                                          BankReadContext& context, bool utf8) {
    const CsvFields fields = SplitCsvLine(line, SeparatorOf(profile));
    if (!fields.hasSeparator)
        return LineOutcome::Handled;
    // The field of a role is the first column holding it.
    auto field = [&](std::uint8_t role) -> const std::string* {
        for (std::size_t i = 0; i < kCsvColumns; ++i) {
            if (profile.columnRoles[i] == role)
                return &fields.columns[i];
        }
        return nullptr;
    };

    ImportedOperationRecord record{};
    // A signed amount column takes precedence; debit and credit columns are looked at only when
    // the profile has none.
    if (const std::string* amountField = field(kRoleSignedAmount)) {
        const BankAmount amount = ParseBankAmount(*amountField);
        bool income = !amount.negative;
        // A recognised direction overrides the sign: "-25.00" beside "credit" is an income of
        // 25.00. An unknown word leaves the sign in charge, making it an expense.
        if (const std::string* sign = field(kRoleDirection)) {
            if (std::optional<bool> direction = DirectionIsIncome(*sign))
                income = *direction;
        }
        SetDirection(record, amount.magnitude, income);
    } else {
        const std::string* debitField = field(kRoleDebit);
        if (!debitField)
            return LineOutcome::Handled;
        const BankAmount debit = ParseBankAmount(*debitField);
        // A debit is money going out whichever sign it carries: "12.50" and "-12.50" both give an
        // expense of 12.50. An empty or zero debit sends the line on to the credit column.
        if (debit.magnitude != 0) {
            SetDirection(record, debit.magnitude, false);
        } else {
            const std::string* creditField = field(kRoleCredit);
            if (!creditField)
                return LineOutcome::Handled;
            // A credit written negative is money going out.
            const BankAmount credit = ParseBankAmount(*creditField);
            SetDirection(record, credit.magnitude, !credit.negative);
        }
    }

    const std::string* dateField = field(kRoleDate);
    if (!dateField)
        return LineOutcome::Handled;
    std::optional<LedgerDate> date;
    if (GenericDate(*dateField, profile.fileDateOrder, context.now, date) == LineOutcome::Rejected)
        return LineOutcome::Rejected;
    if (!date)
        return LineOutcome::Handled;
    record.operation.date = *date;
    // Set before the scope filter runs, so a line the filter leaves out still serves as reference
    // for the next date without a year.
    lastCsvDate_ = *date;

    const std::string memo = GenericMemo(field(kRoleChequeNumber), field(kRoleInformation), utf8);
    StoreBankText(record.operation.memo, kMemoSize, memo, kMemoInputLimit);
    return StageRecord(record, profile, context) ? LineOutcome::Handled
                                                 : LineOutcome::StagingFailed;
}

// Handled with `date` empty means the line is passed over; Rejected is returned only for a month
// name that is not recognised.
CsvFileReader::LineOutcome CsvFileReader::GenericDate(std::string_view text, std::uint8_t order,
                                                      LedgerDate now,
                                                      std::optional<LedgerDate>& date) {
    date.reset();
    int year = 0, month = 0, day = 0;
    bool hasYear = true;
    if (order == kDateOrderYmdDigits) {
        // "20240315" is cut by position into 2024, 03 and 15. The starts 4 and 6 are limited to
        // the text's length because substr throws when it begins past the end.
        const DateNumber written = ReadDateNumber(text.substr(0, 4));
        year = ExpandYear(written.value, written.digits, CurrentYear(now));
        // A year of 0, whether written so or not readable, counts as no year and is worked out
        // below.
        hasYear = written.value != 0;
        month = ReadDateNumber(text.substr(std::min<std::size_t>(4, text.size()), 2)).value;
        day = ReadDateNumber(text.substr(std::min<std::size_t>(6, text.size()), 2)).value;
    } else {
        char separator = 0;
        if (order == kDateOrderDayMonthName) {
            if (text.find(kMonthNameSeparator) == std::string_view::npos) {
                // Text without "-", such as a column heading, forgets the last date, so the next
                // date without a year is taken in the current year and not measured against
                // earlier lines or files.
                lastCsvDate_.reset();
                return LineOutcome::Handled;
            }
            separator = kMonthNameSeparator;
        } else {
            // "/" is looked for first, then "-", then ".".
            for (const char* candidate = kGenericDateSeparators; *candidate && !separator;
                 ++candidate) {
                if (text.find(*candidate) != std::string_view::npos)
                    separator = *candidate;
            }
            if (!separator)
                return LineOutcome::Handled;
        }
        std::string_view parts[3];
        const bool hasSecond = CutDate(text, separator, parts);
        if (order == kDateOrderDayMonthName) {
            day = ReadDateNumber(parts[0]).value;
            // A first part without a day number passes the line over before its month name could
            // reject it.
            if (day == 0)
                return LineOutcome::Handled;
            month = MonthFromName(parts[1]);
            if (month == 0)
                return LineOutcome::Rejected;
            hasYear = hasSecond;
        } else {
            // Numeric dates need all three parts: "15/03" is passed over, unlike "15-mar" in the
            // month name order.
            if (!hasSecond)
                return LineOutcome::Handled;
            // Every order other than kDateOrderMdy that gets here is read day first. "03/15/2024"
            // with the month first takes month 3 from part 0 and day 15 from part 1.
            const bool monthFirst = order == kDateOrderMdy;
            day = ReadDateNumber(parts[monthFirst ? 1 : 0]).value;
            month = ReadDateNumber(parts[monthFirst ? 0 : 1]).value;
        }
        if (hasYear)
            year = YearOf(parts[2], now);
    }
    if (!hasYear) {
        // A date without its year is the latest one not after the last date read.
        year = CurrentYear(now);
        const std::optional<LedgerDate> thisYear = StagedDate(year, month, day);
        // Fits files that list the newest line first: in 2024, after a line of 5 January 2024,
        // "28-dec" would land on 28 December 2024, later than that line, so 2023 is taken.
        if (lastCsvDate_ && thisYear && *thisYear > *lastCsvDate_)
            --year;
    }
    // An impossible day such as 31 April gives no date here, and the caller passes the line over.
    date = StagedDate(year, month, day);
    return LineOutcome::Handled;
}

// Fields are cut at every semicolon; quotes have no special meaning here, unlike in SplitCsvLine.
// lastCsvDate_ is neither read nor changed.
CsvFileReader::LineOutcome CsvFileReader::ReadOwnCsvLine(std::string_view line,
                                                         const ImportProfileRecord& profile,
                                                         BankReadContext& context, bool utf8) {
    if (line.find(kOwnCsvSeparator) == std::string_view::npos)
        return LineOutcome::Handled;
    std::string_view fields[kOwnCsvFields];
    // The <= lets a line ending in a semicolon yield a last empty field. After the final field
    // `at` is one past the length and the loop ends; fields not reached stay empty views.
    for (std::size_t i = 0, at = 0; i < kOwnCsvFields && at <= line.size(); ++i) {
        const std::size_t end = std::min(line.find(kOwnCsvSeparator, at), line.size());
        fields[i] = line.substr(at, end - at);
        at = end + 1;
    }

    // A negative amount turns the direction of its column round.
    ImportedOperationRecord record{};
    const BankAmount debit = ParseBankAmount(fields[kOwnDebitField]);
    if (debit.magnitude != 0) {
        SetDirection(record, debit.magnitude, debit.negative);
    } else {
        const BankAmount credit = ParseBankAmount(fields[kOwnCreditField]);
        // Neither column holds an amount, so there is nothing to stage, as on a heading line.
        if (credit.magnitude == 0)
            return LineOutcome::Handled;
        SetDirection(record, credit.magnitude, !credit.negative);
    }

    const std::string_view dateText = fields[kOwnDateField];
    char separator = context.regional.dateSeparator;
    // When the device's separator does not occur in the text, "-" is tried instead, but the
    // device's order of day, month and year still applies.
    if (dateText.find(separator) == std::string_view::npos)
        separator = kOwnCsvDateFallback;
    std::string_view parts[3];
    if (!CutDate(dateText, separator, parts))
        return LineOutcome::Handled;
    // Day, month, year unless the device says otherwise. With year first, "2024-03-15" takes the
    // year from part 0, the month from part 1 and the day from part 2.
    std::size_t dayPart = 0, monthPart = 1, yearPart = 2;
    if (context.regional.dateOrder == kDateOrderMonthDayYear) {
        monthPart = 0;
        dayPart = 1;
    } else if (context.regional.dateOrder == kDateOrderYearMonthDay) {
        yearPart = 0;
        dayPart = 2;
    }
    const std::optional<LedgerDate> date =
        StagedDate(YearOf(parts[yearPart], context.now), ReadDateNumber(parts[monthPart]).value,
                   ReadDateNumber(parts[dayPart]).value);
    if (!date)
        return LineOutcome::Handled;
    record.operation.date = *date;

    StoreBankText(record.operation.memo, kMemoSize,
                  BankTextToWindows1252(fields[kOwnMemoField], utf8), kMemoInputLimit);
    // Type and mode are stored only as texts in the record; nothing is looked up in the ledger's
    // tables here.
    StoreBankText(record.typeHint, kHintSize, BankTextToWindows1252(fields[kOwnTypeField], utf8),
                  kHintInputLimit);
    StoreBankText(record.modeHint, kModeHintSize,
                  BankTextToWindows1252(fields[kOwnModeField], utf8), kHintInputLimit);
    return StageRecord(record, profile, context) ? LineOutcome::Handled
                                                 : LineOutcome::StagingFailed;
}

} // namespace tb
