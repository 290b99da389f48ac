// tbk history on a ledger written byte by byte without the engine: the month-end balances of the
// past year, what the current month leaves out, the currency chosen, and the errors.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TbkFixture.h"
#include "app/tbk/TbkTool.h"
#include "ledger/DefaultRows.h"
#include "ledger/Records.h"
#include "support/FakePlatform.h"

namespace tb {
namespace {

using tbktest::LedgerBytes;
using tbktest::Result;
using testing::Date;

// Builds a ledger from raw records and compares the month-end balances that tbk history prints for
// one account. SetUp combines archived sums, operations of past months, a deferred card payment
// and an operation of the current month, so that each has to be counted or left out correctly. Run
// adds the root and a fixed now of 5 March 2004, which makes February 2004 the newest closed
// month. The tests then read the result as JSON or as text, in euros, francs or the default
// currency.
class TbkHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        LedgerBytes ledger;
        AccountRecord account{};
        std::strcpy(account.name, "Current");
        account.creationDate = Date(2003, 2, 10);
        account.monthArchive[11] = 25; // February 2003
        account.monthArchive[12] = 50; // before
        ledger.Add("A", 11, account);
        ModeRecord card{};
        std::strcpy(card.name, "Card");
        card.chequeCounter = -1;
        card.debitDay = 5; // debited on the 5th of the next month
        ledger.Add("B", 31, card);
        // Currency records get arbitrary distinct keys; operations refer to a currency by its
        // position in the table, not by this key.
        std::uint32_t key = 100;
        for (const CurrencyRecord& currency : DefaultCurrencies())
            ledger.Add("F", key++, currency);
        SettingsRecord settings = DefaultSettings(Date(2004, 3, 1));
        // Makes the four newest months openable, February 2004 back to November 2003.
        settings.historyMonths = 4;
        ledger.Add("I", 61, settings);
        // Writes one operation on the account with key 11. Left at their defaults, currency 0 is
        // the euro and mode 0 means no mode, hence no deferred debit.
        auto add = [&](std::uint32_t opKey, Amount amount, LedgerDate date, bool income,
                       std::uint32_t currency = 0, std::uint32_t mode = 0) {
            OperationRecord op{};
            op.accountKey = 11;
            op.amount = amount;
            op.date = date;
            op.currencyIndex = currency;
            op.modeKey = mode;
            op.flags = income ? kOpIncome : 0;
            ledger.Add("J", opKey, op);
        };
        add(1, 20, Date(2004, 2, 10), true);
        add(2, 10, Date(2003, 11, 5), false, 8);    // 10 francs
        add(3, 5, Date(2004, 3, 1), false);         // this month
        add(4, 7, Date(2004, 2, 20), false, 0, 31); // debited on 5 March
        add(5, 3, Date(2002, 12, 1), true);         // never archived: counts in the oldest month
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test runs tbk.
        std::ofstream(path, std::ios::binary) << ledger.Bytes();
    }

    Result Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--root", dir.path(), "--now", "2004-03-05T10:00:00"});
        return tbktest::Tbk(args);
    }

    // Declared before path, which is built from it.
    testing::TempDir dir;
    std::string path = dir.File("history.tbk");
};

TEST_F(TbkHistory, ListsTwelveMonthEndsNewestFirstInEuros) {
    // The account is asked for in lower case although the record says Current: names match
    // regardless of case.
    const Result result =
        Run({"history", path, "--account", "current", "--currency", "EUR", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json history = nlohmann::json::parse(result.out);
    EXPECT_EQ(history["account"], "Current");
    EXPECT_EQ(history["currency"], "EUR");
    const nlohmann::json& months = history["months"];
    ASSERT_EQ(months.size(), 12u);
    // 25 + 50 + 3 until October 2003; 10 francs out in November; 20 in in February.
    const char* texts[] = {"96.48", "76.48", "76.48", "76.48", "78.00", "78.00",
                           "78.00", "78.00", "78.00", "78.00", "78.00", "78.00"};
    for (std::size_t row = 0; row < 12; ++row) {
        EXPECT_EQ(months[row]["text"], texts[row]) << row;
        EXPECT_EQ(months[row]["openable"], row < 4) << row;
    }
    EXPECT_EQ(months[0]["year"], 2004);
    EXPECT_EQ(months[0]["month"], 2);
    EXPECT_EQ(months[11]["year"], 2003);
    EXPECT_EQ(months[11]["month"], 3);
    // Exact comparison, so the expected value is worked out in float in the same way, then
    // widened.
    EXPECT_EQ(months[3]["balance"].get<double>(), static_cast<double>(78.0f - 10 / 6.55957f));
}

TEST_F(TbkHistory, ComputesEveryMonthInTheCurrencyAsked) {
    const Result result = Run({"history", path, "--account", "Current", "--currency", "frf"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string first, fourth, line;
    std::getline(lines, first);
    // The second and third lines, January and December, are read only to reach the fourth.
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, fourth);
    // 78 euros in francs less 10 francs, then 20 euros more.
    EXPECT_EQ(first, "February 2004\t632.84 FRF\topenable");
    EXPECT_EQ(fourth, "November 2003\t501.65 FRF\topenable");
    // The line ends right after the currency: October is the fifth month back and therefore not
    // openable.
    EXPECT_NE(result.out.find("October 2003\t511.65 FRF\n"), std::string::npos) << result.out;
}

TEST_F(TbkHistory, ShowsTheDisplayCurrencyByDefault) {
    const Result result = Run({"history", path, "--account", "Current", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    // SetUp leaves the display currency as DefaultSettings gives it, which is the dollar.
    EXPECT_EQ(nlohmann::json::parse(result.out)["currency"], "USD");
}

TEST_F(TbkHistory, RefusesAnUnknownAccountOrCurrency) {
    EXPECT_EQ(Run({"history", path, "--account", "Savings"}).status, 1);
    EXPECT_EQ(Run({"history", path, "--account", "Current", "--currency", "XYZ"}).status, 1);
    // Without --account the command line itself is incomplete; just a non-zero status is required,
    // not a particular one.
    EXPECT_NE(Run({"history", path}).status, 0);
    EXPECT_EQ(Run({"history", dir.File("none.tbk"), "--account", "Current"}).status, 1);
}

} // namespace
} // namespace tb
