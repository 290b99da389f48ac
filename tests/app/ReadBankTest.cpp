// tbk read-bank on the sample bank statements: each read with the profile its README gives.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/tbk/TbkTool.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

// Runs tbk read-bank inside the test process on sample statements and compares what it stages with
// known figures. ReadBank builds the command line, calls RunTbk and hands back the exit status,
// the parsed JSON and the error text. Signed gives a staged row its sign back, so one table of
// expected ends and sums serves OFX, QIF and CSV files alike. The long-statement test calls RunTbk
// itself, because it reads the plain text that --json would replace.
struct ToolRun {
    int status;
    nlohmann::json output;
    std::string err;
};

ToolRun ReadBank(std::vector<std::string> args) {
    args.insert(args.begin(), {"tbk", "--now", "2026-01-15", "read-bank"});
    args.push_back("--json");
    // The pointers lead into the strings of args, so args must be complete, --json included,
    // before this loop and stay unchanged until RunTbk returns.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    const int status = RunTbk(static_cast<int>(argv.size()), argv.data(), out, err);
    nlohmann::json output;
    // A failed run leaves output null, so callers look at status before they read a field.
    if (status == 0)
        output = nlohmann::json::parse(out.str());
    return {status, output, err.str()};
}

std::string BankFile(const char* name) {
    return std::string(TB_BANK_FILES) + "/" + name;
}

// First and last mean the place in the staged array, not the earliest and latest day: the Knab
// file starts at 2019-06-21 and ends at 2019-01-07.
struct Statement {
    const char* file;
    std::vector<std::string> profile;
    unsigned count;  // what the reader reports: lines for CSV, transactions otherwise
    unsigned staged; // transactions
    unsigned incomes;
    const char* firstDate;
    double firstAmount; // signed
    const char* lastDate;
    double lastAmount;
    // Signed total of the staged rows, which covers the rows between first and last too. In
    // 3_records_ddmmyyyy.qif, -10 and 30 at the ends with a sum of 0 leave -20 for the middle row.
    double sum;
};

// The JSON amount carries no sign; the income flag gives the direction. An amount of 6.60 with
// income false becomes -6.60.
double Signed(const nlohmann::json& row) {
    const double amount = row["amount"].get<double>();
    return row["income"].get<bool>() ? amount : -amount;
}

TEST(ReadBank, EverySampleStatementReadsWithItsProfile) {
    const Statement statements[] = {
        {"ofx/bank_medium.ofx",
         {"--type", "ofx"},
         3,
         3,
         0,
         "2009-04-01T12:00:00",
         -6.60,
         "2009-04-03T12:00:00",
         -22.00,
         -345.27},
        {"ofx/ofx-2.1.1-sect-16.5.3.2.ofx",
         {"--type", "ofx"},
         2,
         2,
         1,
         "2005-08-11T12:00:00",
         -23.00,
         "2005-08-11T12:00:00",
         350.00,
         327.00},
        {"ofx/stmtrs_euro.ofx",
         {"--type", "ofx"},
         2,
         2,
         0,
         "2005-10-04T12:00:00",
         -200.00,
         "2005-10-20T12:00:00",
         -300.00,
         -500.00},
        {"qif/3_records_ddmmyyyy.qif",
         {"--type", "qif", "--date-order", "dmy"},
         3,
         3,
         1,
         "2010-01-01T12:00:00",
         -10.00,
         "2010-12-29T12:00:00",
         30.00,
         0.00},
        {"qif/money_export_standard.qif",
         {"--type", "qif", "--date-order", "dmy"},
         5,
         5,
         1,
         "2008-08-04T12:00:00",
         1000.00,
         "2008-08-20T12:00:00",
         -50.00,
         735.83},
        {"csv/Knab_transactieoverzicht_ok.csv",
         {"--type", "csv", "--separator", ";", "--date-order", "dmy", "--columns",
          "0,1,0,8,2,0,7,0"},
         30,
         28,
         13,
         "2019-06-21T12:00:00",
         -827.75,
         "2019-01-07T12:00:00",
         7.02,
         7.01},
        {"csv/ing-diba.csv",
         {"--type", "csv", "--separator", ";", "--date-order", "dmy", "--columns", "0,7,1,0,3,4"},
         7,
         6,
         4,
         "2013-12-31T12:00:00",
         12.23,
         "2013-08-13T12:00:00",
         10.00,
         -992.03},
        {"csv/test_delimiter_tab.csv",
         {"--type", "tsv", "--separator", "tab", "--date-order", "dmy", "--columns", "1,7,0,4,3"},
         74,
         73,
         9,
         "2017-09-18T12:00:00",
         -33.87,
         "2017-10-19T12:00:00",
         -81.99,
         -4580.70},
    };
    for (const Statement& statement : statements) {
        SCOPED_TRACE(statement.file);
        std::vector<std::string> args = statement.profile;
        // The file goes in front of its options, so the command reads: read-bank, file, profile,
        // --json.
        args.insert(args.begin(), BankFile(statement.file));
        const ToolRun run = ReadBank(args);
        // Has to stop the test here on failure: output is then null and holds no staged array to
        // read. The files later in the table are not read in that case.
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json& staged = run.output["staged"];
        EXPECT_EQ(run.output["count"], statement.count);
        // Must hold before front() and back() are called, which are undefined on an empty array.
        ASSERT_EQ(staged.size(), statement.staged);
        EXPECT_EQ(staged.front()["date"], statement.firstDate);
        // Amounts are single precision, so -6.60 comes back slightly off the double in the table;
        // the tolerance absorbs that but not a wrong cent.
        EXPECT_NEAR(Signed(staged.front()), statement.firstAmount, 1e-4);
        EXPECT_EQ(staged.back()["date"], statement.lastDate);
        EXPECT_NEAR(Signed(staged.back()), statement.lastAmount, 1e-4);
        double sum = 0;
        unsigned incomes = 0;
        for (const nlohmann::json& row : staged) {
            sum += Signed(row);
            incomes += row["income"].get<bool>() ? 1 : 0;
        }
        // Half a cent leaves room for the rounding of up to 73 single-precision amounts, yet a sum
        // that is one cent off still fails.
        EXPECT_NEAR(sum, statement.sum, 0.005);
        EXPECT_EQ(incomes, statement.incomes);
    }
}

TEST(ReadBank, TextIsShownAsUtf8WhateverTheFileEncoding) {
    // Separator and date order are left out here, so the tool's own defaults have to suit this
    // file.
    const ToolRun run =
        ReadBank({BankFile("csv/ing-diba.csv"), "--type", "csv", "--columns", "0,7,1,0,3,4"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The bytes C3 A4 are the UTF-8 form of the letter a with diaeresis.
    EXPECT_EQ(run.output["staged"].back()["memo"], "Pr\xC3\xA4mie Foo");
}

TEST(ReadBank, AmountsAreTheExactSinglePrecisionValues) {
    const ToolRun run = ReadBank({BankFile("ofx/bank_medium.ofx"), "--type", "ofx"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Compared without tolerance: the product is computed in float and then widened, so a JSON
    // amount of plain 6.6, the nearest double, would not be equal.
    EXPECT_EQ(run.output["staged"][0]["amount"].get<double>(), static_cast<double>(660 * 0.01f));
    EXPECT_EQ(run.output["staged"][0]["typeHint"], "MCDONALD'S #112");
    EXPECT_EQ(run.output["staged"][0]["modeHint"], "POS");
}

TEST(ReadBank, ScopeOptionsSelectTheDates) {
    const std::string file = BankFile("csv/Knab_transactieoverzicht_ok.csv");
    const std::vector<std::string> profile = {"--type", "csv", "--columns", "0,1,0,8,2,0,7,0"};
    // Counts the rows staged under the given scope options. It uses EXPECT_EQ because ASSERT_EQ
    // can't stand in a lambda that returns a value.
    auto staged = [&](std::vector<std::string> scope) {
        std::vector<std::string> args = {file};
        args.insert(args.end(), profile.begin(), profile.end());
        args.insert(args.end(), scope.begin(), scope.end());
        const ToolRun run = ReadBank(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.output["staged"].size();
    };
    EXPECT_EQ(staged({"--scope", "range", "--from", "2019-06-18", "--to", "2019-06-19"}), 4u);
    // Rows are staged at noon, so a last import at 09:00 on 19 June comes before a row dated that
    // same day.
    EXPECT_EQ(staged({"--scope", "new", "--last-import", "2019-06-19T09:00"}), 4u);
}

// More rows than one staging file's table holds go on into further staging files and are all
// shown, in file order.
TEST(ReadBank, AStatementLongerThanAStagingTableIsReadWhole) {
    // Goes past 65535, the largest 16-bit number; rows 65535 and 65536 are both looked at below.
    constexpr unsigned kLines = 70000;
    testing::TempDir dir;
    const std::string file = dir.File("long.csv");
    {
        // The inner block closes the stream, so the whole statement is on disk before RunTbk opens
        // it.
        std::ofstream csv(file, std::ios::binary);
        // The day runs from 1 to 28, which March always has. For n = 65535 the remainder by 28 is
        // 15, so the day is the 16th; for 70000 it is 0, so the day is the 1st.
        for (unsigned n = 1; n <= kLines; ++n)
            csv << (n % 28 + 1) << "/03/2025;-" << n << ",00;row " << n << "\n";
    }
    // The column numbers 1,2,7 go with the three fields written above: date, amount and text.
    std::vector<std::string> args = {"tbk",    "--now", "2026-01-15", "read-bank", file,
                                     "--type", "csv",   "--columns",  "1,2,7"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    ASSERT_EQ(RunTbk(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // One line for each row plus the closing line with the counts.
    ASSERT_EQ(lines.size(), kLines + 1);
    EXPECT_EQ(lines.back(), "count 70000, staged 70000");
    // The index starts at zero, so lines[65534] is row 65535 and the next one row 65536.
    EXPECT_EQ(lines[65534], "2025-03-16T12:00:00  -65535.00  row 65535");
    EXPECT_EQ(lines[65535], "2025-03-17T12:00:00  -65536.00  row 65536");
    EXPECT_EQ(lines[kLines - 1], "2025-03-01T12:00:00  -70000.00  row 70000");
}

TEST(ReadBank, BadProfilesAndMissingFilesAreRefused) {
    EXPECT_NE(ReadBank({BankFile("ofx/bank_medium.ofx"), "--type", "xls"}).status, 0);
    // A column number of 9 is refused; the highest one accepted in the table above is 8.
    EXPECT_NE(ReadBank({BankFile("csv/ing-diba.csv"), "--type", "csv", "--columns", "0,9"}).status,
              0);
    // Each number is one accepted elsewhere, but there are nine, while the longest list accepted
    // above has eight.
    EXPECT_NE(
        ReadBank({BankFile("csv/ing-diba.csv"), "--type", "csv", "--columns", "1,1,1,1,1,1,1,1,1"})
            .status,
        0);
    // The profile is valid here, so the status and the file name in the message come from the
    // missing file.
    const ToolRun missing = ReadBank({BankFile("csv/none.csv"), "--type", "csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos);
}

} // namespace
} // namespace tb
