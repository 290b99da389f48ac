// The OFX export: a statement per account in one pass, the transaction of each operation, the
// text as UTF-8 XML, files that cannot be written, and libofx's ofxdump reading the files.
#include "export/OfxExport.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "ledger/LedgerCalendar.h"

namespace tb::testing {
namespace {

// Cases add accounts and operations to the ledger, call Export to write one file per account, then
// take the file apart as plain text with Statement, Transactions and Element. Export reads the
// ledger tables anew on each call, so a case may add data and export again in a loop. The text
// helpers do no XML parsing and rely on the writer's exact tags and line ends.
class OfxExportTest : public ExportTest {
  protected:
    // Writes every statement into a fresh folder; the report.
    ExportReport Export() {
        // An existing folder is accepted, which lets a case export several times; files from
        // earlier rounds are then written again.
        std::filesystem::create_directories(folder);
        const OfxExportContext context{app.Now(), app.HistoryStart()};
        return OfxExportWriter(fake.files(), folder, Book(), context, fake.platform().random);
    }
    // The argument is the name as it appears in the file name. A file that is not there reads as
    // an empty text, which is why cases check the report before the contents.
    std::string Statement(const std::string& accountName) {
        return ReadFile(folder + "/" + accountName + ".ofx");
    }
    // The lines of every <STMTTRN> of a statement, one text per transaction.
    static std::vector<std::string> Transactions(const std::string& text) {
        std::vector<std::string> transactions;
        for (std::size_t at = 0; (at = text.find("<STMTTRN>\r\n", at)) != std::string::npos;) {
            const std::size_t end = text.find("</STMTTRN>", at);
            // 11 is the length of the opening tag, 9 characters, plus its CR LF. The search then
            // goes on from the closing tag, so each block is taken once.
            transactions.push_back(text.substr(at + 11, end - at - 11));
            at = end;
        }
        return transactions;
    }
    // Gives the content of the first such tag in the text, so pass a single transaction when a
    // statement has several. An absent tag gives "(none)", which keeps it apart from an empty
    // element, whose content is "".
    static std::string Element(const std::string& text, const std::string& tag) {
        const std::size_t at = text.find("<" + tag + ">");
        if (at == std::string::npos)
            return "(none)";
        // The 2 stands for the angle brackets around the tag.
        const std::size_t from = at + tag.size() + 2;
        return text.substr(from, text.find("</" + tag + ">", from) - from);
    }

    // Base classes are built before members, so fake already exists when this path is made.
    std::string folder = fake.root().File("exported");
};

TEST_F(OfxExportTest, ForeignExpenseGoesToItsOwnAccountsStatementOnly) {
    const std::uint32_t first = ledger.AddAccount("First");
    // The second account stays without operations, so a transaction or balance carried over from
    // the first would show up in its statement.
    ledger.AddAccount("Second");
    const std::uint32_t key = AddOp(first, {.amount = 12.5f,
                                            .date = Date(2004, 3, 2),
                                            .type = "Restaurant",
                                            .memo = "lunch",
                                            .currency = 1});
    const ExportReport report = Export();
    EXPECT_EQ(report.written, 2u);
    EXPECT_TRUE(report.complete());

    const std::string text = Statement("First");
    const std::vector<std::string> transactions = Transactions(text);
    ASSERT_EQ(transactions.size(), 1u);
    // The whole block is compared, which also pins the order of the elements and their line ends.
    // The rate is copied from the file itself here and checked as a number below, so its count of
    // decimals is left open.
    EXPECT_EQ(transactions[0], "<TRNTYPE>DEBIT</TRNTYPE>\r\n"
                               "<DTPOSTED>20040302</DTPOSTED>\r\n"
                               "<TRNAMT>-12.50</TRNAMT>\r\n"
                               "<FITID>" +
                                   std::to_string(key) +
                                   "</FITID>\r\n"
                                   "<NAME>Restaurant</NAME>\r\n"
                                   "<MEMO>lunch</MEMO>\r\n"
                                   "<CURRENCY>\r\n"
                                   "<CURRATE>" +
                                   Element(text, "CURRATE") +
                                   "</CURRATE>\r\n"
                                   "<CURSYM>USD</CURSYM>\r\n"
                                   "</CURRENCY>\r\n");
    EXPECT_NEAR(std::stod(Element(text, "CURRATE")), 1 / 1.1343, 1e-6); // EUR for one USD
    EXPECT_EQ(Element(text, "CURDEF"), "EUR");
    // 12.50 / 1.1343 is 11.02 after rounding. The transaction keeps its amount in USD while the
    // balance is in the account's EUR.
    EXPECT_EQ(Element(text, "BALAMT"), "-11.02"); // 12.50 USD in EUR

    const std::string second = Statement("Second");
    EXPECT_TRUE(Transactions(second).empty());
    EXPECT_EQ(Element(second, "BALAMT"), "0.00");
    EXPECT_EQ(Element(second, "ACCTID"), "Second");
}

TEST_F(OfxExportTest, HeaderAndFooterFrameEveryStatementWithNothingAfterTheLastTag) {
    const std::uint32_t account = ledger.AddAccount("Current", {.created = Date(2004, 1, 10)});
    // The income lies after now, 5 March 2004. It is still written as a transaction, past the
    // DTEND of the statement, but is left out of the balance.
    AddOp(account, {.amount = 100,
                    .date = Date(2004, 4, 15),
                    .type = "Salary",
                    .flags = kOpIncome}); // next month
    ASSERT_TRUE(Export().complete());
    const std::string text = Statement("Current");
    const std::vector<std::string> lines = Lines(text);
    // Stops the case early if the file is too short for the copy of the first four lines and for
    // the cut at its end.
    ASSERT_GT(lines.size(), 40u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(head,
              (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                        "<?OFX OFXHEADER=\"200\" VERSION=\"200\" SECURITY=\"NONE\" "
                                        "OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>",
                                        "", "<OFX>"}));
    EXPECT_EQ(Element(text, "DTSERVER"), "20040305");
    EXPECT_EQ(Element(text, "DTSTART"), "20040110"); // created after HistoryStart (1 December)
    EXPECT_EQ(Element(text, "DTEND"), "20040305");
    EXPECT_EQ(Element(text, "DTASOF"), "20040305");
    EXPECT_EQ(Element(text, "TRNTYPE"), "CREDIT");
    EXPECT_EQ(Element(text, "TRNAMT"), "100.00");
    EXPECT_EQ(Element(text, "DTPOSTED"), "20040415");
    EXPECT_EQ(Element(text, "BALAMT"), "0.00"); // not yet at now
    const std::string tail = "</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>";
    // Comparing the very end of the file also shows that no line end follows the closing OFX tag.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// DTSTART is the later of history start, 1 December 2003, and creation. An account from June 2003
// starts at the history, one from 17 February 2004 at its own day, with the hour dropped.
TEST_F(OfxExportTest, StatementStartsAtTheHistoryOrTheLaterCreation) {
    struct Case {
        LedgerDate created;
        const char* start;
    } cases[] = {
        {Date(2003, 6, 1), "20031201"},
        {Date(2003, 12, 1), "20031201"},
        {Date(2004, 2, 17, 9), "20040217"},
    };
    for (const Case& c : cases) {
        // The date's number makes each account name, and so each file name, different; accounts of
        // earlier rounds stay in the ledger and are exported again.
        const std::string name = "Created " + std::to_string(c.created);
        ledger.AddAccount(name, {.created = c.created});
        ASSERT_TRUE(Export().complete());
        EXPECT_EQ(Element(Statement(name), "DTSTART"), c.start) << name;
    }
}

// A cheque number is taken only in a numbering mode and only from digits at the very start of the
// memo. It is written without leading zeros, so 0012 gives 12, and the rest of the memo keeps its
// blank. Zero, a leading blank or a number too large, such as 99999999999, gives no number and
// leaves the memo whole. When the number is the entire memo, no MEMO element is written.
TEST_F(OfxExportTest, ChequeNumberAndMemoComeFromTheMemoOfNumberingModes) {
    struct Case {
        const char* mode; // nullptr: a transfer
        const char* memo;
        const char* chequeNumber; // "(none)" when absent
        const char* memoElement;
    } cases[] = {
        {"Cheque", "1234 word", "1234", " word"},
        {"Cash", "1234 word", "(none)", "1234 word"},
        {nullptr, "1234 word", "(none)", "1234 word"},
        {"Cheque", "0 word", "(none)", "0 word"},
        {"Cheque", "word", "(none)", "word"},
        {"Cheque", "0012 x", "12", " x"},
        {"Cheque", " 12 x", "(none)", " 12 x"},
        {"Cheque", "99999999999 big", "(none)", "99999999999 big"},
        {"Cheque", "1234", "1234", "(none)"},
        {"Cash", "", "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        // Mode and memo together give every case its own account and file. The letter T stands in
        // for a null mode, from which no std::string may be built.
        const std::string name = std::string(c.mode ? c.mode : "T") + " " + c.memo;
        const std::uint32_t account = ledger.AddAccount(name);
        OperationRecord op = Record(
            account, {.amount = 5, .date = Date(2004, 3, 1), .mode = c.mode, .memo = c.memo});
        // Record gives a null mode the key 0; the flag is added here because Record knows
        // transfers only through the flags of its spec.
        if (!c.mode)
            op.flags |= kOpTransfer;
        ledger.Add(op);
        ASSERT_TRUE(Export().complete());
        // The file is looked up under the cleaned account name. With at(0), a statement without
        // transactions ends in an exception instead of undefined behaviour.
        const std::string transaction = Transactions(Statement(SafeFileNamePart(name))).at(0);
        EXPECT_EQ(Element(transaction, "CHECKNUM"), c.chequeNumber) << name;
        EXPECT_EQ(Element(transaction, "MEMO"), c.memoElement) << name;
    }
}

TEST_F(OfxExportTest, NamesAndMemosAreUtf8WithEntitiesAndEmptyOnesAreLeftOut) {
    const std::uint32_t account = ledger.AddAccount("Caf\xC3\xA9 & <Co>");
    const std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    TypeRecord unnamed{};
    // The record is read first so that only the name changes when it is written back under the
    // same key.
    ASSERT_TRUE(app.tables().expenseTypes.ReadKey(car, unnamed));
    // A NUL in the first byte makes the name empty.
    unnamed.name[0] = '\0';
    ASSERT_TRUE(app.tables().expenseTypes.RewriteKey(car, unnamed));
    AddOp(account, {.amount = 5,
                    .date = Date(2004, 3, 1),
                    .type = "Grocery",
                    .memo = "5 \xE2\x82\xAC > 3 & a<b"});
    AddOp(account, {.amount = 6, .date = Date(2004, 3, 2), .type = "Car"}); // no name, no memo
    ASSERT_TRUE(Export().complete());
    // The file name keeps & and < as they are; entities belong to the XML text only, as the ACCTID
    // below shows.
    const std::string text = Statement("Caf\xC3\xA9 & <Co>");
    EXPECT_EQ(Element(text, "ACCTID"), "Caf\xC3\xA9 &amp; &lt;Co&gt;");
    const std::vector<std::string> transactions = Transactions(text);
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(Element(transactions[0], "MEMO"), "5 \xE2\x82\xAC &gt; 3 &amp; a&lt;b");
    // "(none)" means that the tag itself is absent; an element written empty would give "" and
    // fail here.
    EXPECT_EQ(Element(transactions[1], "NAME"), "(none)");
    EXPECT_EQ(Element(transactions[1], "MEMO"), "(none)");
}

TEST_F(OfxExportTest, AStatementThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    ledger.AddAccount("Alpha");
    ledger.AddAccount("Blocked");
    // Omega is added after the blocked account, so its statement shows that the writer went on
    // past the failure.
    ledger.AddAccount("Omega");
    // This also creates the export folder, which Export accepts as it finds it.
    std::filesystem::create_directories(folder + "/Blocked.ofx"); // a folder where the file goes
    const ExportReport report = Export();
    EXPECT_EQ(report.written, 2u);
    ASSERT_EQ(report.failed.size(), 1u);
    EXPECT_EQ(report.failed[0].fileName, "Blocked.ofx");
    EXPECT_EQ(report.failed[0].cause, FileCause::AccessDenied);
    EXPECT_FALSE(Statement("Alpha").empty());
    EXPECT_FALSE(Statement("Omega").empty());
    EXPECT_FALSE(fake.programEnd().requested.has_value()); // the program goes on
}

// libofx's ofxdump reads every statement without a parse error: the transactions with their
// amounts, cheque numbers, names and memos, and the balance. libofx does not take the rate and
// code of a bank transaction's currency aggregate and says so ("WRITEME ... not supported"),
// which is no parse error.
TEST_F(OfxExportTest, LibofxReadsEveryStatement) {
    const std::uint32_t current = ledger.AddAccount("Caf\xC3\xA9 & Co");
    const std::uint32_t savings = ledger.AddAccount("Savings");
    AddOp(current, {.amount = 12.5f,
                    .date = Date(2004, 3, 2),
                    .type = "Restaurant",
                    .memo = "d\xC3\xAEner <5 \xE2\x82\xAC>",
                    .currency = 1});
    AddOp(current, {.amount = 30,
                    .date = Date(2004, 3, 4),
                    .type = "Grocery",
                    .mode = "Cheque",
                    .memo = "1234 shop & co"});
    AddOp(current,
          {.amount = 100, .date = Date(2004, 4, 15), .type = "Salary", .flags = kOpIncome});
    // The transfer shows on both sides: 20 leaves the first account and arrives in Savings as its
    // only transaction.
    ledger.AddTransfer(Record(current, {.amount = 20, .date = Date(2004, 2, 10), .type = "Gift"}),
                       savings);
    ASSERT_TRUE(Export().complete());

    // The balance of -61.02 is -11.02 for the 12.50 USD, -30 for the cheque and -20 for the
    // transfer. The salary of 15 April is listed among the four transactions but not counted, as
    // it lies after now.
    struct Case {
        const char* file;
        int transactions;
        std::vector<std::string> shown; // lines ofxdump prints
    } cases[] = {
        {"Caf\xC3\xA9 & Co.ofx",
         4,
         {"    Account ID: TB3  Caf\xC3\xA9 & Co", "    Ledger balance: -61.02",
          "    Total money amount: -12.50",
          "    Extra transaction information (memo): "
          "d\xC3\xAEner <5 \xE2\x82\xAC>",
          "    Check number: 1234",
          "    Extra transaction information (memo): shop & co", // libofx trims the blank
          "    Name of payee or transaction description: Grocery", "    Total money amount: 100.00",
          "    Total money amount: -20.00"}},
        {"Savings.ofx", 1, {"    Ledger balance: 20.00", "    Total money amount: 20.00"}},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.file;
        const std::string errors = fake.root().File("ofxdump.err");
        // The quotes keep the shell from splitting the path at its blanks or acting on its &.
        // Errors go to a file of their own, so that run.output holds standard output alone.
        const Run run = Shell(std::string(TB_OFXDUMP) + " '" + path + "' 2>'" + errors + "'");
        ASSERT_EQ(run.status, 0) << "ofxdump (" << TB_OFXDUMP << ", Debian package ofx) failed on "
                                 << c.file << ":\n"
                                 << ReadFile(errors);
        std::istringstream err(ReadFile(errors));
        for (std::string line; std::getline(err, line);) {
            // Asking rfind for position 0 tests whether the line starts with the text; other
            // messages from the library are ignored.
            if (line.rfind("LibOFX ERROR", 0) != 0)
                continue;
            // Only the two currency messages are let through, and the code only for USD, the one
            // foreign currency used here. Another error line fails the case.
            const bool unsupportedCurrency =
                line.find("WRITEME: CURRATE") != std::string::npos ||
                line.find("WRITEME: CURSYM (USD)") != std::string::npos;
            EXPECT_TRUE(unsupportedCurrency) << c.file << ": " << line;
        }
        std::vector<std::string> lines;
        std::istringstream out(run.output);
        for (std::string line; std::getline(out, line);)
            lines.push_back(line);
        // ofxdump prints this line once per transaction, so counting whole lines that equal it
        // gives the number of transactions read.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "ofx_proc_transaction():"), c.transactions)
            << c.file;
        // Each expected line must appear in full, leading blanks included, but anywhere in the
        // output: neither the order nor the transaction it belongs to is checked.
        for (const std::string& shown : c.shown) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end())
                << c.file << " lacks: " << shown << "\n"
                << run.output;
        }
    }
}

} // namespace
} // namespace tb::testing
