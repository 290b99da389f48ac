// tbk totals and tbk recap on a ledger laid out byte by byte without the engine: the figures a
// reading of the records gives, in JSON and text, and the options they refuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TbkFixture.h"
#include "ledger/DefaultRows.h"
#include "ledger/Records.h"
#include "ledger/StartUp.h"

namespace tb {
namespace {

using namespace tbktest;
using json = nlohmann::json;

// Checks the figures of tbk totals, recap and chart against sums worked out by hand from a ledger
// of raw records. The keys below tie the records together: Op builds an operation from them, and
// SetUp writes the accounts, types, mode, currencies, settings and seven operations. The tests run
// the commands through RunJson or Run and compare floats computed in the same order as the
// expected ones. SetUp also keeps the ledger's bytes, so that a test can show that a command left
// the file unchanged.
constexpr std::uint32_t kCurrent = 11, kLivret = 12;
constexpr std::uint32_t kCash = 21;
constexpr std::uint32_t kBooks = 31, kCar = 32;
constexpr std::uint32_t kSalary = 41;
constexpr std::uint32_t kFrancs = 8; // Franc(FRF), 6.55957 to the euro

// Each operation is in euros and paid by Cash unless the caller changes the record afterwards.
OperationRecord Op(std::uint32_t account, Amount amount, LedgerDate date, std::uint32_t type,
                   std::uint8_t flags = 0, const char* memo = "") {
    OperationRecord op{};
    op.accountKey = account;
    op.amount = amount;
    op.date = date;
    op.firstDate = date;
    op.typeKey = type;
    op.modeKey = kCash;
    op.flags = flags;
    // Copies at most one byte less than the field; the record starts zeroed, so the memo always
    // ends with a zero.
    std::strncpy(op.memo, memo, sizeof op.memo - 1);
    return op;
}

// Now is 5 March 2004 10:00. Current (euros, 200 archived for February) and Livret (francs,
// counted in the grand total); a transfer of 50 from Current to Livret on 3 March.
class TbkReview : public TbkTool {
  protected:
    void SetUp() override {
        LedgerBytes ledger;
        AccountRecord current{};
        std::strcpy(current.name, "Current");
        // Slot 0 is the month before the settings' start time of 1 March 2004, so February.
        current.monthArchive[0] = 200;
        ledger.Add("A", kCurrent, current);
        AccountRecord livret{};
        std::strcpy(livret.name, "Livret");
        livret.currencyIndex = kFrancs;
        livret.entryCurrencyIndex = kFrancs;
        // Only Livret has this flag, so the grand total differs from the total of all accounts.
        livret.optionFlags = kAccountInGrandTotal;
        ledger.Add("A", kLivret, livret);
        ModeRecord cash{};
        std::strcpy(cash.name, "Cash");
        ledger.Add("B", kCash, cash);
        TypeRecord books{}, car{}, salary{};
        std::strcpy(books.name, "Books");
        std::strcpy(car.name, "Car");
        std::strcpy(salary.name, "Salary");
        ledger.Add("C", kBooks, books);
        ledger.Add("C", kCar, car);
        ledger.Add("D", kSalary, salary);
        std::uint32_t key = 100;
        for (const CurrencyRecord& currency : DefaultCurrencies())
            ledger.Add("F", key++, currency);
        SettingsRecord settings = DefaultSettings(testing::Date(2004, 3, 1));
        settings.displayCurrencyIndex = 0; // euros
        ledger.Add("I", 61, settings);

        ledger.Add("J", 1, Op(kCurrent, 30, testing::Date(2004, 3, 2), kBooks, kOpReconciled));
        ledger.Add("J", 2, Op(kCurrent, 12, testing::Date(2004, 3, 4), kCar, 0, "Tyres"));
        ledger.Add("J", 3, Op(kCurrent, 100, testing::Date(2004, 2, 10), kSalary, kOpIncome));
        // Repeats monthly without end from 15 January. The ledger holds just this one record, so
        // the later occurrences have to be worked out by the commands.
        OperationRecord lease =
            Op(kCurrent, 10, testing::Date(2004, 1, 15), kCar, kOpRepetitive, "Lease");
        lease.repeatRule = kPeriodMonth | kRepeatIndefinitely;
        ledger.Add("J", 4, lease);
        // The two halves of the transfer name each other as twin, 5 and 6, and have no mode. The
        // type Books on the outgoing half is what brings its 50 into the Books figures later.
        OperationRecord out = Op(kCurrent, 50, testing::Date(2004, 3, 3), kBooks, kOpTransfer);
        out.modeKey = 0;
        out.twinKey = 6;
        ledger.Add("J", 5, out);
        // A copy of the outgoing half, so it stays in euros although Livret is kept in francs.
        OperationRecord in = out;
        in.accountKey = kLivret;
        in.flags |= kOpIncome;
        in.twinKey = 5;
        ledger.Add("J", 6, in);
        // 65.5957 francs are 10 euros, which keeps the expected sums easy to follow.
        OperationRecord francs = Op(kLivret, 65.5957f, testing::Date(2004, 3, 1), kBooks);
        francs.currencyIndex = kFrancs;
        ledger.Add("J", 7, francs);
        // Kept so that the tests can compare the file with it after the commands have run.
        bytes = ledger.Bytes();
        path = Path("review.tbk");
        WriteFile(path, bytes);
    }

    // Takes the command with its options, adds the ledger path and --json, and parses the output.
    // A failed run is reported with its error text before the parse.
    json RunJson(std::vector<std::string> args) {
        args.push_back(path);
        args.push_back("--json");
        const Result result = Run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out);
    }

    // Float arithmetic on purpose: the tests compare converted amounts exactly, and a factor in
    // double could differ in the last digit.
    static Amount ToEuro() { return 1.0f / 6.55957f; }

    std::string bytes;
    std::string path;
};

TEST_F(TbkReview, TotalsOfTheMonthSoFar) {
    const json totals = RunJson({"totals"});
    EXPECT_EQ(totals["currency"], "EUR");
    ASSERT_EQ(totals["accounts"].size(), 2u);
    const json& current = totals["accounts"][0];
    EXPECT_EQ(current["account"], "Current");
    // 200 archived, the February salary, the lease of 15 January and 15 February.
    EXPECT_EQ(current["remained"], 280);
    EXPECT_EQ(current["income"], 0);
    // The lease of 15 March is not in it, because now is 5 March.
    EXPECT_EQ(current["spent"], 30 + 12 + 50);
    EXPECT_EQ(current["thus"], 280);
    EXPECT_EQ(current["balance"], 188);
    // Spent against what there was to spend: 92 / 280 is 32.9 percent, shown as 33%.
    EXPECT_EQ(current["share"], "33%");
    EXPECT_EQ(current["included"], false);
    const json& livret = totals["accounts"][1];
    const Amount francsSpent = 65.5957f * ToEuro();
    EXPECT_EQ(livret["income"], 50);
    EXPECT_EQ(livret["spent"].get<float>(), francsSpent);
    // 10 euros spent out of the 50 received.
    EXPECT_EQ(livret["share"], "20%");
    EXPECT_EQ(livret["included"], true);
    const json& all = totals["all"];
    EXPECT_EQ(all["account"], "All accounts");
    EXPECT_FALSE(all.contains("included"));
    EXPECT_EQ(all["spent"].get<float>(), 30 + 12 + 50 + francsSpent);
    EXPECT_EQ(all["income"], 50);
    // 102 spent out of 280 + 50 = 330 is 30.9 percent.
    EXPECT_EQ(all["share"], "31%");
    // Only Livret counts here: nothing remained, 50 came in and the francs went out, about 40
    // euros in all.
    EXPECT_EQ(totals["grandTotal"].get<float>(), 0 + 50 - francsSpent);

    // Reconciled only: the remained stays, the month keeps its reconciled operation only.
    const json reconciled = RunJson({"totals", "--reconciled"});
    EXPECT_EQ(reconciled["accounts"][0]["remained"], 280);
    EXPECT_EQ(reconciled["accounts"][0]["spent"], 30);
    // The incoming half of the transfer is not reconciled, so it drops out.
    EXPECT_EQ(reconciled["accounts"][1]["income"], 0);

    const json inFrancs = RunJson({"totals", "--currency", "frf"});
    EXPECT_EQ(inFrancs["currency"], "FRF");
    // Francs stay francs here, so the amount comes back exactly, with no trip through the euro.
    EXPECT_EQ(inFrancs["accounts"][1]["spent"].get<float>(), 65.5957f);

    const Result text = Run({"totals", path});
    EXPECT_EQ(text.status, 0);
    // The columns are remained, income, thus, spent, share, balance and included: 280 + 0 = 280,
    // and 280 - 92 = 188.
    EXPECT_NE(text.out.find("Current\t280.00\t0.00\t280.00\t92.00\t33%\t188.00\tno\n"),
              std::string::npos)
        << text.out;
    EXPECT_EQ(ReadFile(path), bytes) << "totals must not write";
}

TEST_F(TbkReview, RecapByTypeByModeAndOneTypesOccurrences) {
    const std::vector<std::string> period = {"recap", "--from", "2004-03-01", "--to", "2004-06-30"};
    const json byType = RunJson(period);
    const Amount francs = 65.5957f * ToEuro();
    ASSERT_EQ(byType["rows"].size(), 2u);
    EXPECT_EQ(byType["rows"][0]["key"], kBooks);
    EXPECT_EQ(byType["rows"][0]["text"], "Books");
    // The outgoing half of the transfer counts as Books; the incoming half is income and stays out
    // of an expense recap.
    EXPECT_EQ(byType["rows"][0]["sum"].get<float>(), 30 + 50 + francs);
    // About 90 of 142 euros is 63.4 percent; Car has 52 of 142, or 36.6, rounded up to 37.
    EXPECT_EQ(byType["rows"][0]["share"], 63);
    // The lease counts on 15 March, April, May and June, future months included.
    EXPECT_EQ(byType["rows"][1]["sum"], 12 + 4 * 10);
    EXPECT_EQ(byType["rows"][1]["share"], 37);
    EXPECT_EQ(byType["total"].get<float>(), 30 + 50 + francs + 52);
    // Current: 200 + 100 - 30 - 12 - 50 - six leases; Livret: 50 euros less 65.5957 francs.
    const Amount livret = (50 * 6.55957f - 65.5957f) * ToEuro();
    EXPECT_EQ(byType["balance"].get<float>(), 148 + livret);

    std::vector<std::string> args = period;
    args.insert(args.end(), {"--by", "mode"});
    const json byMode = RunJson(args);
    ASSERT_EQ(byMode["rows"].size(), 2u);
    EXPECT_EQ(byMode["rows"][0]["text"], "Cash");
    // The transfer has no mode, so it gets a row of its own under key 0.
    EXPECT_EQ(byMode["rows"][1]["key"], 0);
    EXPECT_EQ(byMode["rows"][1]["text"], "Transfer");
    EXPECT_EQ(byMode["rows"][1]["sum"], 50);

    args = period;
    // Naming a type turns the rows from types into single occurrences, and the name is found in
    // lower case too.
    args.insert(args.end(), {"--type", "car", "--account", "Current"});
    const json car = RunJson(args);
    ASSERT_EQ(car["rows"].size(), 5u);
    EXPECT_EQ(car["rows"][0]["text"], "4/3/04 Tyres");
    EXPECT_EQ(car["rows"][0]["key"], 2);
    EXPECT_EQ(car["rows"][1]["text"], "15/3/04 Lease");
    // An occurrence projected from the series has no record of its own, hence key 0; the tyres
    // above show their operation key, 2.
    EXPECT_EQ(car["rows"][1]["key"], 0);
    EXPECT_EQ(car["rows"][4]["text"], "15/6/04 Lease");
    EXPECT_EQ(car["total"], 52);
    // No balance is given once the recap is narrowed to one type.
    EXPECT_TRUE(car["balance"].is_null());

    const json income =
        RunJson({"recap", "--from", "2004-02-01", "--to", "2004-02-29", "--income"});
    // The lease of 15 February falls in the period too but is an expense, so Salary is alone with
    // 100 percent.
    ASSERT_EQ(income["rows"].size(), 1u);
    EXPECT_EQ(income["rows"][0]["text"], "Salary");
    EXPECT_EQ(income["rows"][0]["share"], 100);

    const Result text = Run({"recap", path, "--from", "2004-03-01", "--to", "2004-03-31"});
    EXPECT_EQ(text.status, 0);
    // 12 for the tyres and 10 for the one lease of March.
    EXPECT_NE(text.out.find("Car\t22.00\t"), std::string::npos) << text.out;
    EXPECT_EQ(ReadFile(path), bytes) << "recap must not write";
}

TEST_F(TbkReview, ChartSlotsAndEachTypesEvolutionByMonth) {
    const json chart = RunJson({"chart", "--from", "2004-03-01", "--to", "2004-06-30"});
    const Amount francs = 65.5957f * ToEuro();
    EXPECT_EQ(chart["currency"], "EUR");
    ASSERT_EQ(chart["slots"].size(), 2u);
    const json& books = chart["slots"][0];
    EXPECT_EQ(books["name"], "Books");
    EXPECT_EQ(books["share"], 63);
    EXPECT_TRUE(books["budget"].is_null());
    // One point for the start, one for each first of a month after it, and one for the end of the
    // period.
    ASSERT_EQ(books["evolution"].size(), 5u);
    // Added in date order, 1, 2 and 3 March, since a float sum can depend on the order. The
    // purchase of 1 March belongs to the April point, not to the opening one.
    EXPECT_EQ(books["evolution"][1]["value"].get<float>(), francs + 30 + 50);
    // The lease of every 15th, and the tyres of 4 March, in the month each point closes.
    const json& car = chart["slots"][1];
    const char* dates[] = {"2004-03-01", "2004-04-01", "2004-05-01", "2004-06-01", "2004-06-30"};
    // Each point holds what was spent since the point before: the first has nothing, 1 April has
    // the tyres and one lease, and 30 June has the lease of 15 June.
    const Amount values[] = {0, 12 + 10, 10, 10, 10};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(car["evolution"][k]["date"], dates[k]);
        EXPECT_EQ(car["evolution"][k]["value"], values[k]) << k;
    }

    const Result text = Run({"chart", path, "--from", "2004-03-01", "--to", "2004-03-31",
                             "--account", "Current"});
    EXPECT_EQ(text.status, 0) << text.err;
    // Current alone, so the purchase in francs is out: 80 of 102 is 78 percent and 22 of 102 is 22
    // percent.
    EXPECT_EQ(text.out, "Books\t80.00\t 78%\nCar\t22.00\t 22%\ntotal\t102.00 EUR\n");
    EXPECT_EQ(Run({"chart", path, "--from", "2004-03-31", "--to", "2004-03-01"}).status, 2);
    EXPECT_EQ(ReadFile(path), bytes) << "chart must not write";
}

TEST_F(TbkReview, RefusesWhatTheLedgerDoesNotHold) {
    // Status 2 goes with an option value or combination that can't be used, status 1 with an
    // account or type that the ledger does not hold.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"totals", "--currency", "XYZ"}, 2, "no currency XYZ"},
        {{"recap", "--from", "2004-03-01", "--to", "2004-03-31", "--account", "Nope"},
         1,
         "no account Nope"},
        {{"recap", "--from", "2004-03-01", "--to", "2004-03-31", "--type", "Nope"},
         1,
         "no expense type Nope"},
        {{"recap", "--from", "2004-03-31", "--to", "2004-03-01"}, 2, "ends before it starts"},
        {{"recap", "--from", "2004-13-01", "--to", "2004-03-01"}, 2, "not a date"},
        {{"recap", "--from", "2004-03-01", "--to", "2004-03-31", "--by", "mode", "--type", "Car"},
         2,
         "--by mode"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The path comes last, after the options of each case.
        args.push_back(path);
        const Result result = Run(args);
        EXPECT_EQ(result.status, c.status) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace tb
