// The QIF writer: a whole file line by line, the cheque number rule, both date orders, the
// operations each file holds, and an independent QIF reader reading the files back.
#include "export/QifExport.h"

#include <gtest/gtest.h>

#include "export/ExportFixture.h"

namespace tb::testing {
namespace {

// These tests build a small ledger, write one account of it as QIF text and compare that text line
// by line or through a Perl reader. Each test adds operations to the inherited ledger first. Qif
// then takes a new book from that ledger and runs the writer over a period, so a call sees the
// operations added before it. Lines cuts the returned text into the lines that are compared. The
// period is March 2004 except in one call for the full file, and day before month is the default
// order.
class QifExportTest : public ExportTest {
  protected:
    std::string Qif(std::uint32_t account, const ExportPeriod& period,
                    std::uint8_t order = kQifDayMonthYear) {
        const ExportBook book = Book();
        return QifExportWriter(book, AccountOf(book, account), period, order);
    }
    static ExportPeriod March2004() { return ExportPeriod::Month(Date(2004, 3, 1)); }
};

// Three March operations go in, one of them dated after the others as the future one, plus a
// February one that the month must leave out. An amount without kOpIncome is written negative, so
// 12.5 becomes T-12.50 while the salary stays T1000.00. An empty memo still gives bare P and M
// lines.
TEST_F(QifExportTest, MonthFileListsTheMonthsOperationsPastAndFuture) {
    const std::uint32_t account = ledger.AddAccount("Current");
    AddOp(account, {.amount = 1, .date = Date(2004, 2, 28), .memo = "February"});
    AddOp(account,
          {.amount = 1000, .date = Date(2004, 3, 1), .type = "Salary", .flags = kOpIncome});
    AddOp(account, {.amount = 12.5f,
                    .date = Date(2004, 3, 4),
                    .type = "Grocery",
                    .mode = "Cheque",
                    .memo = "123 shop",
                    .flags = kOpReconciled});
    AddOp(account,
          {.amount = 40, .date = Date(2004, 3, 20), .type = "Restaurant", .memo = "future"});
    // The order inside a record matters: N stands between P and D, and CX comes last before the
    // closing caret. Both lines are left out of records that do not need them, so records differ
    // in length.
    const std::vector<std::string> expected = {
        "!Type:Bank", "LSalary",     "P",       "D01/03/2004", "T1000.00", "M",         "^",
        "LGrocery",   "P123 shop",   "N123",    "D04/03/2004", "T-12.50",  "M123 shop", "CX",
        "^",          "LRestaurant", "Pfuture", "D20/03/2004", "T-40.00",  "Mfuture",   "^",
    };
    const std::string text = Qif(account, March2004());
    EXPECT_EQ(Lines(text), expected);
    // Lines hides the line endings, so the raw text is checked here: the last record is closed
    // too, and its line ends in CR LF.
    EXPECT_EQ(text.substr(text.size() - 3), "^\r\n");
    // The Full file holds every operation, whatever its date.
    EXPECT_EQ(Lines(Qif(account, ExportPeriod::Full())).size(), expected.size() + 6);
}

// A bare N and no N line at all are different results. A cheque whose memo does not start with a
// number gives the bare N, while cash and transfers give no line even when the memo starts with
// 123.
TEST_F(QifExportTest, ChequeNumberLineOnlyForModesThatNumberCheques) {
    struct Case {
        const char* mode; // nullptr: a transfer
        const char* memo;
        const char* numberLine; // nullptr: none
    } cases[] = {
        {"Cheque", "123 word", "N123"}, {"Cheque", "word", "N"},        {"Cheque", "", "N"},
        {"Cash", "123 word", nullptr},  {nullptr, "123 word", nullptr},
    };
    for (const Case& c : cases) {
        // Memo and mode together make each account name unique, and each account holds one
        // operation, so no N line of an earlier case can show up in a later one.
        const std::uint32_t account =
            ledger.AddAccount(std::string("A ") + c.memo + (c.mode ? c.mode : "transfer"));
        OperationRecord op = Record(
            account, {.amount = 3, .date = Date(2004, 3, 2), .mode = c.mode, .memo = c.memo});
        // The transfer flag has to be set on the record before it enters the ledger, which is why
        // this test uses Record and Add in two steps.
        if (!c.mode)
            op.flags |= kOpTransfer;
        ledger.Add(op);
        const std::vector<std::string> lines = Lines(Qif(account, March2004()));
        std::vector<std::string> numbers;
        for (const std::string& line : lines) {
            if (line.front() == 'N')
                numbers.push_back(line);
        }
        EXPECT_EQ(numbers, c.numberLine ? std::vector<std::string>{c.numberLine}
                                        : std::vector<std::string>{})
            << c.memo << " by " << (c.mode ? c.mode : "transfer");
    }
}

TEST_F(QifExportTest, DatesFollowTheChosenOrder) {
    const std::uint32_t account = ledger.AddAccount("Current");
    AddOp(account, {.amount = 3, .date = Date(2004, 3, 5)});
    // Index 3 is the date only because this operation has no N line: the header, L and P come
    // before it. On 5 March a swapped day and month still looks like a date, so the whole text is
    // compared.
    EXPECT_EQ(Lines(Qif(account, March2004(), kQifDayMonthYear))[3], "D05/03/2004");
    EXPECT_EQ(Lines(Qif(account, March2004(), kQifMonthDayYear))[3], "D03/05/2004");
}

TEST_F(QifExportTest, AnIndependentQifReaderReadsDatesAndAmountsInBothOrders) {
    const std::uint32_t account = ledger.AddAccount("Current");
    AddOp(account, {.amount = 12.5f,
                    .date = Date(2004, 3, 4),
                    .type = "Grocery",
                    .mode = "Cheque",
                    .memo = "123 caf\xC3\xA9"});
    AddOp(account, {.amount = 1000,
                    .date = Date(2004, 3, 12),
                    .type = "Salary",
                    .flags = kOpIncome | kOpReconciled});
    AddOp(account, {.amount = 0.99f, .date = Date(2004, 3, 31), .memo = "end of month"});
    // Finance::QIF reads the records; the script prints each one's fields.
    const std::string script =
        "use strict; use Finance::QIF;\n"
        "my $in = Finance::QIF->new(file => $ARGV[0], autodetect => 1);\n"
        "while (my $r = $in->next()) {\n"
        "  print join('|', $r->{header}, $r->{date}, $r->{transaction}, $r->{category},\n"
        "    $r->{number} // '-', $r->{status} // '-'), \"\\n\";\n"
        "}\n";
    const std::string scriptPath = fake.root().File("read.pl");
    WriteFile(scriptPath, script);
    struct Case {
        std::uint8_t order;
        std::vector<std::string> records;
    } cases[] = {
        {kQifDayMonthYear,
         {"Type:Bank|04/03/2004|-12.50|Grocery|123|-", "Type:Bank|12/03/2004|1000.00|Salary|-|X",
          "Type:Bank|31/03/2004|-0.99|Car|-|-"}},
        {kQifMonthDayYear,
         {"Type:Bank|03/04/2004|-12.50|Grocery|123|-", "Type:Bank|03/12/2004|1000.00|Salary|-|X",
          "Type:Bank|03/31/2004|-0.99|Car|-|-"}},
    };
    for (const Case& c : cases) {
        const std::string path = fake.root().File("read.qif");
        WriteFile(path, Qif(account, March2004(), c.order));
        // Standard error is joined to the output so that Perl's own message, such as a missing
        // module, appears in the failure text below.
        const Run run = Shell(std::string(TB_PERL) + " " + scriptPath + " '" + path + "' 2>&1");
        ASSERT_EQ(run.status, 0) << "perl with Finance::QIF (libfinance-qif-perl) failed:\n"
                                 << run.output;
        std::vector<std::string> records;
        std::istringstream in(run.output);
        for (std::string line; std::getline(in, line);)
            records.push_back(line);
        EXPECT_EQ(records, c.records) << "date order " << int(c.order);
    }
}

} // namespace
} // namespace tb::testing
