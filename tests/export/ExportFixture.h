// The export tests' ledger: accounts created on 10 January 2004, operations written in a line
// each with their type, mode and memo by name, and the helpers that read written files and run
// the other programs that read them back.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportBook.h"
#include "ledger/RecordText.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {

// What an operation of a test is, by names; what it leaves out stays empty.
struct OpSpec {
    Amount amount = 0;
    LedgerDate date = 0;
    const char* type = "Car"; // an expense type, or an income type for an income
    const char* mode = "Cash";
    const char* memo = "";
    std::uint8_t flags = 0; // kOpIncome, kOpReconciled, kOpBeamed ...
    std::uint32_t currency = 0;
};

class ExportTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
    }

    // An operation of the account built from spec, stored; its key.
    std::uint32_t AddOp(std::uint32_t account, const OpSpec& spec) {
        return ledger.Add(Record(account, spec));
    }
    OperationRecord Record(std::uint32_t account, const OpSpec& spec) {
        const bool income = (spec.flags & kOpIncome) != 0;
        OperationRecord op = income ? LedgerBuilder::Income(account, spec.amount, spec.date)
                                    : LedgerBuilder::Expense(account, spec.amount, spec.date);
        op.flags |= spec.flags;
        op.typeKey = ledger.KeyOf(income ? kIncomeTypeTable : kExpenseTypeTable, spec.type);
        op.modeKey = spec.mode ? ledger.KeyOf(kModeTable, spec.mode) : 0;
        op.currencyIndex = spec.currency;
        StoreText(op.memo, spec.memo);
        return op;
    }

    ExportBook Book() { return ExportBook::Read(app.tables()); }
    static const ExportAccount& AccountOf(const ExportBook& book, std::uint32_t key) {
        for (const ExportAccount& account : book.accounts()) {
            if (account.key == key)
                return account;
        }
        ADD_FAILURE() << "no account with key " << key;
        return book.accounts().front();
    }

    // The lines of a text cut at CR LF; a last line without CR LF is kept.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        if (at < text.size())
            lines.push_back(text.substr(at));
        return lines;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Runs a shell command; its standard output (and standard error when asked) and status.
    struct Run {
        int status = -1;
        std::string output;
    };
    static Run Shell(const std::string& command) {
        Run run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        run.status = ::pclose(pipe);
        return run;
    }
};

} // namespace tb::testing
