// The CSV writer: a whole month file line by line, where the balances stand, which operations
// each file lists and counts, and fields that a spreadsheet reads back whole.
#include "export/CsvExport.h"

#include <gtest/gtest.h>

#include "export/ExportFixture.h"

namespace tb::testing {
namespace {

// Compares the CSV text for one account and period with literal lines. A test adds operations,
// then calls Csv, CsvLines or Records, which build a new export book and so include what was added
// before the call. The current time decides which operations count as effective, and only those
// enter the totals and the closing balance. The fixed line layout carries most checks: five
// heading lines, the column names, the opening balance, the records, the totals and the closing
// balance. The last test hands the file to Python's csv reader to confirm the columns
// independently.
constexpr const char* kAddress = "https://example.org/tallybook/manual.html#Export";

class CsvExportTest : public ExportTest {
  protected:
    std::string Csv(std::uint32_t account, const ExportPeriod& period) {
        const ExportBook book = Book();
        // Time and regional settings are read at each call, so a test that changes the clock or
        // the decimal symbol has to do so before asking for the file.
        const CsvExportContext context{app.Now(), app.regional(), kAddress};
        return CsvExportWriter(book, AccountOf(book, account), period, context);
    }
    std::vector<std::string> CsvLines(std::uint32_t account, const ExportPeriod& period) {
        return Lines(Csv(account, period));
    }
    // The record lines of a file: between the opening balance and the totals.
    std::vector<std::string> Records(std::uint32_t account, const ExportPeriod& period) {
        std::vector<std::string> lines = CsvLines(account, period);
        // Seven lines come before the records and two after them, so a file needs at least nine
        // lines for this range to be valid. A file without records gives an empty list.
        return {lines.begin() + 7, lines.end() - 2};
    }
    static ExportPeriod March2004() { return ExportPeriod::Month(Date(2004, 3, 1)); }
    static ExportPeriod February2004() { return ExportPeriod::Month(Date(2004, 2, 1)); }
};

TEST_F(CsvExportTest, CurrentMonthFileListsDueOperationsThenTheRestOfTheMonth) {
    // Now is 5 March 2004, 10:00.
    const std::uint32_t current = ledger.AddAccount("Current");
    const std::uint32_t savings = ledger.AddAccount("Savings");
    // Dated before the month, so it has no line of its own and appears only as the opening balance
    // of -12.50.
    AddOp(current, {.amount = 12.5f, .date = Date(2004, 2, 20)});
    AddOp(current,
          {.amount = 1000, .date = Date(2004, 3, 1), .type = "Salary", .flags = kOpIncome});
    // The expected "Last repetition Date" for this series is 2/4/2004, one month after the
    // operation, although three repetitions are left. Operations that do not repeat show N/A.
    ledger.AddSeries(LedgerBuilder::Repeating(
        Record(current, {.amount = 15, .date = Date(2004, 3, 2), .type = "House"}), kPeriodMonth,
        3));
    // Only this account's half belongs in the file; its mode column reads "Transfer" and the half
    // on "Savings" stays out.
    ledger.AddTransfer(Record(current, {.amount = 50, .date = Date(2004, 3, 3), .type = "Gift"}),
                       savings);
    AddOp(current, {.amount = 30,
                    .date = Date(2004, 3, 5),
                    .type = "Grocery",
                    .mode = "Cheque",
                    .memo = "12 shop",
                    .flags = kOpReconciled});
    // Due after the current day, so it is listed with Effective NO and left out of the totals.
    // Debits are 15 + 50 + 30 = 95, and the balance is -12.50 + 1000 - 95 = 892.50.
    AddOp(current, {.amount = 40,
                    .date = Date(2004, 3, 20),
                    .type = "Restaurant",
                    .mode = "Credit Card",
                    .flags = kOpBeamed});
    // Falls in April and must not appear in the March file in any form.
    AddOp(current, {.amount = 5, .date = Date(2004, 4, 2)});

    const std::string text = Csv(current, March2004());
    const std::vector<std::string> expected = {
        "Tallybook;;;;;;;;;;",
        ";The information does not display in columns?;;;;;;;;;",
        ";You do not know how to modify operations?;;;;;;;;;",
        ";You have modified some operations and are not able to reinstate them on your "
        "PDA?;;;;;;;;;",
        std::string(";Read the FAQ : ") + kAddress + ";;;;;;;;;",
        "Type;Mode;Currency;Repeat;Operation Date;Last repetition Date;Debit;Credit;Effective;Memo;"
        "Beamed;Reconciled",
        ";;;;;Previous month balance :;-12.50;;;;",
        "Salary;Cash;Euro(EUR);NO;1/3/2004;N/A;;1000.00;YES;;NO;NO",
        "House;Cash;Euro(EUR);YES;2/3/2004;2/4/2004;15.00;;YES;;NO;NO",
        "Gift;Transfer;Euro(EUR);NO;3/3/2004;N/A;50.00;;YES;;NO;NO",
        "Grocery;Cheque;Euro(EUR);NO;5/3/2004;N/A;30.00;;YES;12 shop;NO;YES",
        "Restaurant;Credit Card;Euro(EUR);NO;20/3/2004;N/A;40.00;;NO;;YES;NO",
        ";;;;;Grand Total;95.00;1000.00;;;",
        ";;;;;Balance;;892.50;;;",
    };
    EXPECT_EQ(Lines(text), expected);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1); // every line ends with CR LF
}

// A negative balance stands in the debit column and a positive one in the credit column. Zero
// differs between the two lines: the opening balance shows it as credit, the closing balance as
// debit. "Back to zero" covers a closing zero reached by real operations, -12.50 + 12.50, and not
// by an empty account.
TEST_F(CsvExportTest, BalancesStandInTheirColumnsWithTheDevicesDecimalSymbol) {
    struct Case {
        const char* name;
        Amount before;  // an income (or expense when negative) in January
        Amount inMonth; // an income (or expense when negative) in February
        char decimalSymbol;
        const char* opening;
        const char* closing;
    } cases[] = {
        {"zero", 0, 0, '.', ";;;;;Previous month balance :;;0.00;;;", ";;;;;Balance;0.00;;;;"},
        {"negative", -12.5f, 0, ',', ";;;;;Previous month balance :;-12,50;;;;",
         ";;;;;Balance;-12,50;;;;"},
        {"back to zero", -12.5f, 12.5f, '.', ";;;;;Previous month balance :;-12.50;;;;",
         ";;;;;Balance;0.00;;;;"},
        {"positive", 7.25f, 0, ',', ";;;;;Previous month balance :;;7,25;;;",
         ";;;;;Balance;;7,25;;;"},
    };
    for (const Case& c : cases) {
        // Each case has its own account, so the amounts of earlier cases cannot enter its
        // balances.
        const std::uint32_t account = ledger.AddAccount(c.name);
        fake.platform().regional.decimalSymbol = c.decimalSymbol;
        for (auto [amount, date] :
             {std::pair{c.before, Date(2004, 1, 20)}, std::pair{c.inMonth, Date(2004, 2, 10)}}) {
            // Records hold positive amounts, with the direction in the income flag, so the sign is
            // turned into a flag here. A zero adds no operation.
            if (amount > 0)
                AddOp(account,
                      {.amount = amount, .date = date, .type = "Salary", .flags = kOpIncome});
            else if (amount < 0)
                AddOp(account, {.amount = -amount, .date = date});
        }
        const std::vector<std::string> lines = CsvLines(account, February2004());
        // Nine lines are the fixed ones. The January operation is part of the opening balance, so
        // only one in February adds a tenth.
        ASSERT_EQ(lines.size(), c.inMonth != 0 ? 10u : 9u) << c.name;
        EXPECT_EQ(lines[6], c.opening) << c.name;
        EXPECT_EQ(lines.back(), c.closing) << c.name;
    }
}

// With no earlier month to carry over, the opening line shows the account's initial balance of
// 100. The April operation is listed because the full file has no end date, but it is not
// effective yet: the totals hold 20 and the balance is 100 - 20 = 80.
TEST_F(CsvExportTest, FullFileStartsFromTheInitialBalanceAndHoldsEveryOperation) {
    const std::uint32_t account =
        ledger.AddAccount("Current", {.created = Date(2004, 1, 10), .initialBalance = 100});
    AddOp(account, {.amount = 20, .date = Date(2004, 1, 12), .memo = "old"});
    AddOp(account, {.amount = 5, .date = Date(2004, 4, 2), .memo = "next month"});
    const std::vector<std::string> lines = CsvLines(account, ExportPeriod::Full());
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], ";;;;;Previous month balance :;;100.00;;;");
    EXPECT_EQ(lines[7], "Car;Cash;Euro(EUR);NO;12/1/2004;N/A;20.00;;YES;old;NO;NO");
    EXPECT_EQ(lines[8], "Car;Cash;Euro(EUR);NO;2/4/2004;N/A;5.00;;NO;next month;NO;NO");
    EXPECT_EQ(lines[9], ";;;;;Grand Total;20.00;0.00;;;");
    EXPECT_EQ(lines[10], ";;;;;Balance;;80.00;;;");
}

TEST_F(CsvExportTest, AnOperationEffectiveAtTheEndInstantIsInGroupOne) {
    // Puts the current time exactly on the first operation's date, the limit between the two
    // groups. An operation at that instant counts as effective; the one a day later does not.
    fake.clock().Set(Date(2004, 3, 5)); // midnight: the end of the current month's file
    const std::uint32_t account = ledger.AddAccount("Current");
    AddOp(account, {.amount = 9, .date = Date(2004, 3, 5)});
    AddOp(account, {.amount = 4, .date = Date(2004, 3, 6)});
    const std::vector<std::string> records = Records(account, March2004());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], "Car;Cash;Euro(EUR);NO;5/3/2004;N/A;9.00;;YES;;NO;NO");
    EXPECT_EQ(records[1], "Car;Cash;Euro(EUR);NO;6/3/2004;N/A;4.00;;NO;;NO;NO");
    // The second line from the end is the totals line. It holds 9.00 alone, so the 4.00 of the
    // later operation was not counted.
    EXPECT_EQ(CsvLines(account, March2004()).end()[-2], ";;;;;Grand Total;9.00;0.00;;;");
}

TEST_F(CsvExportTest, MonthFilesOfTheSameMonthNumberHoldOnlyTheirYear) {
    const std::uint32_t account = ledger.AddAccount("Current", {.created = Date(2003, 1, 2)});
    AddOp(account, {.amount = 1, .date = Date(2003, 3, 10), .memo = "2003"});
    AddOp(account, {.amount = 2, .date = Date(2004, 3, 2), .memo = "2004"});
    const std::vector<std::string> year2003 =
        Records(account, ExportPeriod::Month(Date(2003, 3, 1)));
    const std::vector<std::string> year2004 = Records(account, March2004());
    ASSERT_EQ(year2003.size(), 1u);
    ASSERT_EQ(year2004.size(), 1u);
    // Finds the memo and not the date, because a date has a slash before its year: "10/3/2003;"
    // does not contain ";2003;".
    EXPECT_NE(year2003[0].find(";2003;"), std::string::npos);
    EXPECT_NE(year2004[0].find(";2004;"), std::string::npos);
    // The 2004 file opens on what 2003 left.
    EXPECT_EQ(CsvLines(account, March2004())[6], ";;;;;Previous month balance :;-1.00;;;;");
}

// The record line names the operation's own currency, but the totals add the bare numbers: 10
// dollars and 5 euros give 15.00, and the balance is -15.00.
TEST_F(CsvExportTest, ForeignAmountsCountUnconvertedInTheTotals) {
    const std::uint32_t account = ledger.AddAccount("Current");
    AddOp(account, {.amount = 10, .date = Date(2004, 2, 3), .currency = 1}); // USD
    AddOp(account, {.amount = 5, .date = Date(2004, 2, 4)});
    const std::vector<std::string> lines = CsvLines(account, February2004());
    EXPECT_EQ(lines[7], "Car;Cash;Dollar(USD);NO;3/2/2004;N/A;10.00;;YES;;NO;NO");
    EXPECT_EQ(lines[9], ";;;;;Grand Total;15.00;0.00;;;");
    EXPECT_EQ(lines[10], ";;;;;Balance;-15.00;;;;");
}

// A field is put in quotes when it holds a semicolon or a quote, and inner quotes are doubled.
// Text changes from UTF-8 to one byte per character: the euro sign becomes 0x80, é becomes 0xE9,
// and a character without a byte becomes a question mark. The last case needs both the conversion
// and the quotes.
TEST_F(CsvExportTest, FieldsHoldingSeparatorsOrQuotesAreQuotedAndTextIsWindows1252) {
    struct Case {
        const char* memo;
        const char* field; // as the file holds it
    } cases[] = {
        {"plain text", "plain text"},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"5 \xE2\x82\xAC caf\xC3\xA9", "5 \x80 caf\xE9"}, // € and é as their bytes
        {"tick \xE2\x9C\x93", "tick ?"},                  // no byte for ✓
        {"\xE2\x82\xAC;", "\"\x80;\""},
    };
    const std::uint32_t account = ledger.AddAccount("Current");
    for (const Case& c : cases)
        AddOp(account, {.amount = 1, .date = Date(2004, 2, 3), .memo = c.memo});
    const std::vector<std::string> records = Records(account, February2004());
    // Stops before the loop indexes cases with the position of a record. The operations share one
    // date, so the match also relies on records keeping the order they were added in.
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i], std::string("Car;Cash;Euro(EUR);NO;3/2/2004;N/A;1.00;;YES;") +
                                  cases[i].field + ";NO;NO")
            << cases[i].memo;
    }
}

TEST_F(CsvExportTest, SpreadsheetReaderFindsEveryFieldInItsColumn) {
    const std::uint32_t account = ledger.AddAccount("Caf\xC3\xA9;Bar");
    // Separators, quotes, a character outside ASCII and an empty memo: each could shift or lose a
    // column if the writer and a reader disagreed on quoting.
    const char* memos[] = {"a;b;c", "quote \" inside", "\xE2\x82\xAC 3;4", "", "plain"};
    for (const char* memo : memos)
        AddOp(account, {.amount = 2.5f, .date = Date(2004, 2, 3), .memo = memo});
    const std::string path = fake.root().File("read.csv");
    WriteFile(path, Csv(account, February2004()));

    // Python's csv module with ";" as delimiter, as a spreadsheet's import reads it: every row's
    // field count, then each record's memo and debit.
    const std::string script =
        "import csv,sys\n"
        "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252'),delimiter=';'))\n"
        "print('|'.join(str(len(r)) for r in rows))\n"
        "for r in rows[7:-2]: print(r[6]+'|'+r[9])\n";
    const std::string scriptPath = fake.root().File("read.py");
    WriteFile(scriptPath, script);
    // The variable makes Python print UTF-8 whatever the system's locale, so the euro sign can be
    // compared with the literal bytes below.
    const Run run = Shell(std::string("PYTHONIOENCODING=utf-8 ") + TB_PYTHON3 + " " + scriptPath +
                          " '" + path + "'");
    ASSERT_EQ(run.status, 0) << "python3 (" << TB_PYTHON3 << ") could not read the file:\n"
                             << run.output;
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // One line of field counts, then one line per memo.
    ASSERT_EQ(lines.size(), 1 + std::size(memos));
    // Fourteen rows: five headings, the column names, the opening balance, five records and two
    // closing lines. The column names and the records have 12 fields, the others 11. A semicolon
    // left unquoted in a memo would raise one of the record counts.
    EXPECT_EQ(lines[0], "11|11|11|11|11|12|11|12|12|12|12|12|11|11");
    const char* expected[] = {"2.50|a;b;c", "2.50|quote \" inside", "2.50|\xE2\x82\xAC 3;4",
                              "2.50|", "2.50|plain"};
    for (std::size_t i = 0; i < std::size(memos); ++i)
        EXPECT_EQ(lines[i + 1], expected[i]);
}

} // namespace
} // namespace tb::testing
