// The CSV reader: lines, quoted fields, column roles, amounts, directions, dates and memos.
#include <gtest/gtest.h>

#include "ReaderFixture.h"
#include "import/BankAmount.h"
#include "import/CsvFileReader.h"

namespace tb {
namespace {

using testing::AmountOfCents;
using testing::Date;
using testing::IsIncome;
using testing::Memo;
using testing::Profile;
using testing::Reading;
using testing::ReadText;

// Date; amount; information.
const ImportProfileRecord kSigned =
    Profile(kFileTypeCsv, kDateOrderDmy, {kRoleDate, kRoleSignedAmount, kRoleInformation});

// Makes a new reader for each call, so no last date carries over from an earlier text. Tests that
// depend on that memory keep a reader of their own and call ReadText directly.
Reading Read(std::string_view text, const ImportProfileRecord& profile = kSigned) {
    CsvFileReader reader;
    return ReadText(reader, text, profile);
}

TEST(CsvFileReader, CrLfCrAndLfLineEndsReadAlike) {
    // The third line is empty and the fourth has a quoted amount, so each line end is tried next
    // to an empty line and after a quoted field.
    const std::string lines[] = {"05/03/2004;-12,50;one", "06/03/2004;3,00;two", "",
                                 "07/03/2004;\"1.234,56\";three"};
    for (const char* end : {"\r\n", "\r", "\n"}) {
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        const Reading reading = Read(text);
        ASSERT_EQ(reading.staged.size(), 3u) << "line end " << int(end[0]);
        EXPECT_EQ(reading.count, 3u); // the empty line is skipped
        EXPECT_EQ(Memo(reading.staged[0]), "one");
        EXPECT_EQ(reading.staged[2].operation.amount, AmountOfCents(123456));
        EXPECT_EQ(reading.staged[2].operation.date, Date(2004, 3, 7, 12));
    }
}

TEST(CsvFileReader, SignedAmountColumnGivesMagnitudeAndDirection) {
    struct Case {
        // The amount is compared as a magnitude and the sign only through the income flag:
        // "-$7,971.39" must give 7971.39 and no income. Quotes around a field must not reach the
        // amount parser as part of the number.
        const char* field;
        float amount;
        bool income;
    } cases[] = {{"1234,56", AmountOfCents(123456), true},
                 {"12.5", AmountOfCents(1250), true},
                 {"-0,50", AmountOfCents(50), false},
                 {"\"1 234,56\"", AmountOfCents(123456), true},
                 {"1.234,56", AmountOfCents(123456), true},
                 {"\"-$7,971.39\"", AmountOfCents(797139), false},
                 {"\"1 234,56 \xE2\x82\xAC\"", AmountOfCents(123456), true}};
    for (const Case& c : cases) {
        const Reading reading = Read(std::string("05/03/2004;") + c.field + ";x\n");
        ASSERT_EQ(reading.staged.size(), 1u) << c.field;
        EXPECT_EQ(reading.staged[0].operation.amount, c.amount) << c.field;
        EXPECT_EQ(IsIncome(reading.staged[0]), c.income) << c.field;
    }
}

TEST(CsvFileReader, DebitOfZeroReadsTheCreditColumn) {
    const ImportProfileRecord profile =
        Profile(kFileTypeCsv, kDateOrderDmy, {kRoleDate, kRoleDebit, kRoleCredit});
    // The first line has a debit of 0, so the credit of 15,00 is taken as income. The second has a
    // real debit, which wins over the credit of 0,00. The third has an empty debit, which falls
    // through to the credit just as a zero does.
    const Reading reading = Read("05/03/2004;0;15,00\n"
                                 "05/03/2004;1.500,00;0,00\n"
                                 "05/03/2004;;-2,50\n",
                                 profile);
    ASSERT_EQ(reading.staged.size(), 3u);
    EXPECT_TRUE(IsIncome(reading.staged[0]));
    EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(1500));
    EXPECT_FALSE(IsIncome(reading.staged[1]));
    EXPECT_EQ(reading.staged[1].operation.amount, AmountOfCents(150000));
    // A credit written negative is money going out, kept as a magnitude.
    EXPECT_FALSE(IsIncome(reading.staged[2]));
    EXPECT_EQ(reading.staged[2].operation.amount, AmountOfCents(250));
}

TEST(CsvFileReader, LinesWithoutAmountColumnsStageNothing) {
    // The profile names a credit column but neither a debit nor a signed amount column. The 12,00
    // is then not used, yet the line still adds to the count.
    const Reading reading =
        Read("05/03/2004;12,00\n", Profile(kFileTypeCsv, kDateOrderDmy, {kRoleDate, kRoleCredit}));
    EXPECT_EQ(reading.count, 1u);
    EXPECT_TRUE(reading.staged.empty());
}

TEST(CsvFileReader, DirectionColumnGivesTheUnsignedAmountItsSign) {
    const ImportProfileRecord profile =
        Profile(kFileTypeCsv, kDateOrderDmy, {kRoleDate, kRoleDirection, kRoleSignedAmount});
    // Words and signs are matched whatever their case, and blanks around them are ignored, as "
    // Bij " shows. The amount itself is a positive 2500 in each row, so an expense can only come
    // from the direction column.
    const struct {
        const char* sign;
        bool income;
    } cases[] = {
        {"D", false},     {"c", true},   {"-", false},    {"+", true}, {"Debit", false},
        {"CREDIT", true}, {"af", false}, {" Bij ", true}, {"?", true}}; // not a direction: the
                                                                        // amount's own sign decides
    for (const auto& c : cases) {
        const Reading reading =
            Read(std::string("05/03/2004;\"") + c.sign + "\";\"2500\"\n", profile);
        ASSERT_EQ(reading.staged.size(), 1u) << c.sign;
        EXPECT_EQ(IsIncome(reading.staged[0]), c.income) << c.sign;
        EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(250000));
    }
    // A signed amount with a "D" is still an expense of its magnitude.
    const Reading negative = Read("05/03/2004;D;-7,02\n", profile);
    ASSERT_EQ(negative.staged.size(), 1u);
    EXPECT_FALSE(IsIncome(negative.staged[0]));
    EXPECT_EQ(negative.staged[0].operation.amount, AmountOfCents(702));
}

TEST(CsvFileReader, DateFormsOfEachOrder) {
    // A row with date 0 expects a line that is counted but not staged. Times after the date are
    // dropped, so "18.09.2017 17:20" becomes noon of that day. With month names the parts must be
    // joined by "-", which is why "05/mar/2004" gives nothing.
    struct Case {
        std::uint8_t order;
        const char* text;
        LedgerDate date; // 0: nothing staged
    } cases[] = {
        {kDateOrderDmy, "05/03/04", Date(2004, 3, 5, 12)},
        {kDateOrderDmy, "05-03-2004", Date(2004, 3, 5, 12)},
        {kDateOrderDmy, "05.03.2004", Date(2004, 3, 5, 12)},
        {kDateOrderDmy, "18.09.2017 17:20", Date(2017, 9, 18, 12)},
        {kDateOrderDmy, "05.03.2031", Date(2031, 3, 5, 12)},
        {kDateOrderDmy, "05/03", 0},
        {kDateOrderDmy, "Date", 0},
        {kDateOrderDmy, "31/02/2004", 0},
        {kDateOrderDmy, "05/13/2004", 0},
        {kDateOrderDmy, "00/03/2004", 0},
        {kDateOrderMdy, "03/05/2004", Date(2004, 3, 5, 12)},
        {kDateOrderMdy, "03/00/2004", 0},
        {kDateOrderYmdDigits, "20040305", Date(2004, 3, 5, 12)},
        {kDateOrderYmdDigits, "20041305", 0},
        {kDateOrderYmdDigits, "00000305", Date(2004, 3, 5, 12)}, // no year: this year
        {kDateOrderDayMonthName, "05-mar-04", Date(2004, 3, 5, 12)},
        {kDateOrderDayMonthName, "05-mar", Date(2004, 3, 5, 12)},
        {kDateOrderDayMonthName, "30-feb", 0},
        {kDateOrderDayMonthName, "05/mar/2004", 0},
    };
    for (const Case& c : cases) {
        const Reading reading =
            Read(std::string(c.text) + ";1,00\n",
                 Profile(kFileTypeCsv, c.order, {kRoleDate, kRoleSignedAmount}));
        // The count is checked before the branch because an unreadable date in these rows still
        // leaves the line counted.
        EXPECT_EQ(reading.count, 1u) << c.text;
        if (c.date == 0) {
            EXPECT_TRUE(reading.staged.empty()) << c.text;
        } else {
            ASSERT_EQ(reading.staged.size(), 1u) << c.text;
            EXPECT_EQ(reading.staged[0].operation.date, c.date) << c.text;
        }
    }
}

TEST(CsvFileReader, DayMonthNameWithoutYearStaysBeforeTheLastDateRead) {
    // The date order with month names allows "05-mar" without a year, so the reader has to choose
    // one from the last date it read.
    const ImportProfileRecord profile =
        Profile(kFileTypeCsv, kDateOrderDayMonthName, {kRoleDate, kRoleSignedAmount});
    // One reader serves all four texts on purpose, since the last date lives in the reader and
    // outlasts a single file. The order of the readings below therefore matters.
    CsvFileReader reader;
    // Nothing read before it: this year.
    Reading reading = ReadText(reader, "05-mar;1\n", profile);
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_EQ(reading.staged[0].operation.date, Date(2004, 3, 5, 12));
    // After 2 January of this year, read from an earlier line or an earlier file: last year.
    reading = ReadText(reader, "02-jan-2004;1\n05-mar;1\n", profile);
    ASSERT_EQ(reading.staged.size(), 2u);
    // 5 March 2004 would fall after 2 January 2004, the date on the line before, so the year steps
    // back to 2003.
    EXPECT_EQ(reading.staged[1].operation.date, Date(2003, 3, 5, 12));
    reading = ReadText(reader, "05-mar;1\n", profile);
    ASSERT_EQ(reading.staged.size(), 1u);
    // This text has no full date of its own. The year 2003 can only come from what the reader kept
    // from the previous text.
    EXPECT_EQ(reading.staged[0].operation.date, Date(2003, 3, 5, 12));
    // A date without "-" forgets the last date.
    reading = ReadText(reader, "2004;1\n05-mar;1\n", profile);
    // The line "2004" is counted although it stages nothing. Its effect shows on the next line,
    // where "05-mar" is back in 2004.
    EXPECT_EQ(reading.count, 2u);
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_EQ(reading.staged[0].operation.date, Date(2004, 3, 5, 12));
}

TEST(CsvFileReader, UnknownMonthNameRejectsTheLine) {
    // Month names are matched in lower case only, so "Mar" fails just as the unknown "mr" does.
    const Reading reading =
        Read("05-Mar-2004;1\n05-mr;1\n05-mar-2004;1\n",
             Profile(kFileTypeCsv, kDateOrderDayMonthName, {kRoleDate, kRoleSignedAmount}));
    // A line with an unknown month name is left out of the count as well, unlike a title line or a
    // day that does not exist.
    EXPECT_EQ(reading.count, 1u);
    EXPECT_EQ(reading.staged.size(), 1u);
}

TEST(CsvFileReader, TitleLinesCountButStageNothing) {
    // The header fails on its date "Date", and the second line has no separator at all. Both are
    // still counted, so the count can be higher than the number of staged records.
    const Reading reading = Read("Date;Amount;Text\nno separator here\n05/03/2004;1,00;x\n");
    EXPECT_EQ(reading.count, 3u);
    EXPECT_EQ(reading.staged.size(), 1u);
}

TEST(CsvFileReader, QuotedFieldsKeepSeparatorsAndDoubledQuotes) {
    // The last field opens a quote that is not closed before the line ends. Its text is kept
    // without the quote.
    const CsvFields fields = SplitCsvLine("\"a;b\";\"say \"\"hi\"\"\";plain;\"open", ';');
    EXPECT_EQ(fields.columns[0], "a;b");
    EXPECT_EQ(fields.columns[1], "say \"hi\"");
    EXPECT_EQ(fields.columns[2], "plain");
    EXPECT_EQ(fields.columns[3], "open");
    // A column the line does not reach reads as empty, so a short line needs no special handling
    // by whoever looks up a column.
    EXPECT_EQ(fields.columns[4], "");
}

TEST(CsvFileReader, FieldsAndLinesAreBounded) {
    // The first field is cut to kCsvFieldLimit, but the splitter still skips all 500 characters,
    // so "y" stays in column 1. Column 7 holds "6" because the digits start at column 2.
    const CsvFields fields = SplitCsvLine(std::string(500, 'x') + ";y;1;2;3;4;5;6;7;8;9", ';');
    EXPECT_EQ(fields.columns[0].size(), kCsvFieldLimit);
    EXPECT_EQ(fields.columns[1], "y");
    EXPECT_EQ(fields.columns[7], "6");
    // The rest of an over-long line is dropped, not read as a line of its own.
    const Reading reading =
        Read("05/03/2004;1,00;" + std::string(2000, 'a') + "06/03/2004;2,00;b\n");
    EXPECT_EQ(reading.count, 1u);
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_EQ(Memo(reading.staged[0]), std::string(59, 'a'));
}

TEST(CsvFileReader, MemoJoinsChequeDigitsAndInformation) {
    // Two columns share the information role, and in the line below only the first of them reaches
    // the memo.
    const ImportProfileRecord profile = Profile(
        kFileTypeCsv, kDateOrderDmy,
        {kRoleDate, kRoleSignedAmount, kRoleChequeNumber, kRoleInformation, kRoleInformation});
    Reading reading = Read("05/03/2004;1;Chq 00123 x;Rent March;ignored\n", profile);
    ASSERT_EQ(reading.staged.size(), 1u);
    // Only the digits of "Chq 00123 x" are taken. They are kept as text, so the leading zeros
    // survive, and one blank joins them to the information.
    EXPECT_EQ(Memo(reading.staged[0]), "00123 Rent March");
    reading = Read("05/03/2004;1;none;" + std::string(80, 'i') + "\n", profile);
    // "none" has no digits, so the memo starts with the information itself and no leading blank.
    // The 80 characters are cut to 59.
    EXPECT_EQ(Memo(reading.staged[0]), std::string(59, 'i'));
    EXPECT_EQ(reading.staged[0].typeHint[0], '\0');
    EXPECT_EQ(reading.staged[0].modeHint[0], '\0');
}

TEST(CsvFileReader, TextIsStoredAsWindows1252FromEitherEncoding) {
    // In UTF-8 the euro sign takes three bytes and the a-umlaut two. Each becomes a single byte in
    // the memo.
    Reading reading = Read("05/03/2004;1;Pr\xC3\xA4mie \xE2\x82\xAC\n");
    EXPECT_EQ(Memo(reading.staged[0]), "Pr\xE4mie \x80");
    // Here \xE4 is followed by "m", which cannot continue a UTF-8 sequence. The file is therefore
    // not taken as UTF-8 and its bytes go into the memo unchanged.
    reading = Read("05/03/2004;1;Pr\xE4mie \x80\n");
    EXPECT_EQ(Memo(reading.staged[0]), "Pr\xE4mie \x80");
}

TEST(CsvFileReader, TabSeparatedFilesUseTabs) {
    const Reading reading =
        Read("05.03.2004\tshop; and more\t\t\t33,87\n",
             Profile(kFileTypeTsv, kDateOrderDmy,
                     {kRoleDate, kRoleInformation, 0, kRoleCredit, kRoleDebit}));
    ASSERT_EQ(reading.staged.size(), 1u);
    EXPECT_FALSE(IsIncome(reading.staged[0]));
    EXPECT_EQ(Memo(reading.staged[0]), "shop; and more");
}

TEST(CsvFileReader, ScopeFilterDecidesWhatIsStaged) {
    ImportProfileRecord profile = kSigned;
    profile.scope = 1;
    // The last import was at 15:00 on 1 March, while staged dates stand at noon. The line of 1
    // March is still expected, so the limit works on whole days and not on the exact time.
    profile.lastImportTime = Date(2004, 3, 1, 15);
    const Reading reading =
        Read("29/02/2004;1\n01/03/2004;2\n04/03/2004;3\n05/03/2004;4\n", profile);
    EXPECT_EQ(reading.count, 4u);
    // 29 February falls before the range and 5 March after it, which leaves the amounts 2 and 3.
    // All four lines are counted, because the filter affects staging only.
    ASSERT_EQ(reading.staged.size(), 2u);
    EXPECT_EQ(reading.staged[0].operation.amount, AmountOfCents(200));
    EXPECT_EQ(reading.staged[1].operation.amount, AmountOfCents(300));
}

TEST(CsvFileReader, RefusedAppendStopsTheReading) {
    CsvFileReader reader;
    // The final argument limits the sink to one record. Reading must end there with the failure
    // reported, and the two later lines must not be counted.
    const Reading reading = ReadText(reader, "05/03/2004;1\n06/03/2004;2\n07/03/2004;3\n", kSigned,
                                     testing::kReaderNow, {}, 1);
    EXPECT_TRUE(reading.stagingFailed);
    EXPECT_EQ(reading.staged.size(), 1u);
    EXPECT_EQ(reading.count, 1u);
}

// The system's own CSV export, read with the device's regional settings.
TEST(CsvFileReader, OwnCsvLinesReadTheExportColumns) {
    // The balance and total lines carry amounts but have an empty operation date, so they must not
    // become transactions. The "Gift" line has a date but neither debit nor credit, and is dropped
    // too. That leaves two staged records out of seven counted lines.
    const std::string file =
        ";The information does not display in columns?;;;;;;;;;\r\n"
        "Type;Mode;Currency;Repeat;Operation Date;Last repetition Date;Debit;Credit;Effective;Memo;"
        "Beamed;Reconciled\r\n"
        ";;;;;Previous month balance :;-12,50;;;\r\n"
        "Grocery;Cheque;Euro(EUR);NO;5/3/2004;N/A;1234,50;;YES;123 shop;NO;NO\r\n"
        "Salary;Transfer;Euro(EUR);NO;28-2-2004;N/A;;2000,00;YES;;NO;YES\r\n"
        "Gift;Cash;Euro(EUR);NO;6/3/2004;N/A;;;YES;nothing;NO;NO\r\n"
        ";;;;;Grand Total;1234,50;2000,00;;\r\n";
    RegionalSettings regional;
    // The export writes amounts such as 1234,50, so the decimal symbol has to match the device
    // setting that the reader is given.
    regional.decimalSymbol = ',';
    CsvFileReader reader;
    const Reading reading =
        ReadText(reader, file, Profile(kFileTypeOwnCsv), testing::kReaderNow, regional);
    EXPECT_EQ(reading.count, 7u);
    ASSERT_EQ(reading.staged.size(), 2u);
    const ImportedOperationRecord& grocery = reading.staged[0];
    EXPECT_EQ(grocery.operation.date, Date(2004, 3, 5, 12));
    EXPECT_EQ(grocery.operation.amount, AmountOfCents(123450));
    EXPECT_FALSE(IsIncome(grocery));
    EXPECT_EQ(Memo(grocery), "123 shop");
    EXPECT_STREQ(grocery.typeHint, "Grocery");
    EXPECT_STREQ(grocery.modeHint, "Cheque");
    EXPECT_TRUE(IsIncome(reading.staged[1]));
    // This date is written with "-" while the other lines use "/". Both forms must read within the
    // same file.
    EXPECT_EQ(reading.staged[1].operation.date, Date(2004, 2, 28, 12));
}

TEST(CsvFileReader, OwnCsvDatesFollowTheDeviceOrder) {
    struct Case {
        char order;
        const char* text;
    } cases[] = {{kDateOrderMonthDayYear, "3/5/2004"},
                 {kDateOrderDayMonthYear, "5/3/04"},
                 {kDateOrderYearMonthDay, "2004/3/5"}};
    for (const Case& c : cases) {
        RegionalSettings regional;
        regional.dateOrder = c.order;
        CsvFileReader reader;
        const Reading reading =
            ReadText(reader, std::string("T;M;C;NO;") + c.text + ";N/A;1.00;;YES;m;NO;NO\n",
                     Profile(kFileTypeOwnCsv), testing::kReaderNow, regional);
        ASSERT_EQ(reading.staged.size(), 1u) << c.text;
        EXPECT_EQ(reading.staged[0].operation.date, Date(2004, 3, 5, 12)) << c.text;
    }
}

} // namespace
} // namespace tb
