// The History screen through the scripted backend: the months listed with their arrows, the edit
// list bounded to a month, and a currency change that gives the figures of a fresh opening.
#include "review/CHistoryDlg.h"

#include <gmock/gmock.h>

#include "resources/ids/EditListDlgIds.h"
#include "resources/ids/HistoryDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
namespace E = EditListDlg;
namespace H = HistoryDlg;

constexpr std::uint32_t kEuro = 0;
// An index from 0, as the settings and the currency lists take it, not a table position. Its rate
// is 6.55957 to the euro.
constexpr std::uint32_t kFranc = 8;

// Account A in euros, created a year ago with 100.00; now is 5 March 2004; three months of
// detailed history.
class HistoryDlgTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        a = ledger.AddAccount("A", {.created = Date(2003, 3, 10), .defaultMode = "Cash"});
        // B dates from the current month, and its history still has one row, February.
        ledger.AddAccount("B", {.created = Date(2004, 3, 1), .defaultMode = "Cash"});
        // This 100.00 is already in the balance of the oldest listed month, March 2003, and is
        // carried on into the later ones.
        ledger.ChangeAccount(a, [](AccountRecord& account) { account.monthArchive[11] = 100; });
        app.settings().displayCurrencyIndex = kEuro;
        app.settings().historyMonths = 3;
    }

    int Run(const ScriptBuilder& script) {
        ui.Script(script);
        screen = std::make_unique<CHistoryDlg>(ui, app);
        const int result = screen->DoModal();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }

    // Formats the figures of the last screen run, so it is called after Run. The loop stops at
    // `listed`, the number of months the screen shows.
    std::vector<std::string> Balances() {
        std::vector<std::string> texts;
        for (int row = 0; row < screen->history().listed; ++row)
            texts.push_back(app.FormatAmount(screen->history().balances[row]));
        return texts;
    }

    std::uint32_t a = 0;
    std::unique_ptr<CHistoryDlg> screen;
};

// A balance is the one at the end of its month: 100.00 up to November, 100 - 20 = 80.00 for
// December and January, 80 + 50 = 130.00 for February. The current month has no row.
TEST_F(HistoryDlgTest, ListsTwelveMonthsWithArrowsOnTheDetailedOnesOnly) {
    ledger.Add(LedgerBuilder::Income(a, 50, Date(2004, 2, 10)));
    ledger.Add(LedgerBuilder::Expense(a, 20, Date(2003, 12, 15)));
    ledger.Add(LedgerBuilder::Expense(a, 7, Date(2004, 3, 1))); // this month: not counted
    ScriptBuilder script;
    script.On(H::kDialog)
        .Expect(H::kAccountList, {{"items", {"A", "B"}}, {"selection", 0}})
        .Expect(H::kMonthList, {{"items",
                                 {"February", "January", "December", "November", "October",
                                  "September", "August", "July", "June", "May", "April", "March"}}})
        .Expect(H::kYearList, {{"items",
                                {"2004", "2004", "2003", "2003", "2003", "2003", "2003", "2003",
                                 "2003", "2003", "2003", "2003"}}})
        .Expect(H::kBalanceList, {{"items",
                                   {"130.00", "80.00", "80.00", "100.00", "100.00", "100.00",
                                    "100.00", "100.00", "100.00", "100.00", "100.00", "100.00"}}});
    // The three months of detailed history are rows 0 to 2: February, January and December.
    for (int row = 0; row < H::kRowCount; ++row)
        script.Expect(H::kRowArrows[row], {{"visible", row < 3}});
    // B lists one month, so it has one arrow although the setting allows three, and the other
    // arrows left from A must go.
    script.Select(H::kAccountList, "B")
        .Expect(H::kMonthList, {{"items", {"February"}}})
        .Expect(H::kRowArrows[0], {{"visible", true}})
        .Expect(H::kRowArrows[1], {{"visible", false}})
        .Select(H::kYearList, 0)
        .Expect(H::kMonthList, {{"selection", 0}})
        .Expect(H::kBalanceList, {{"selection", 0}});
    EXPECT_EQ(Run(script.Enter()), kResultOk);
}

// The remained figure in February's list is the opening 100.00 less January's 20. The currency
// picked there must reach the History screen on return.
TEST_F(HistoryDlgTest, AnArrowOpensTheEditListBoundedToItsMonth) {
    ledger.Add(LedgerBuilder::Expense(a, 20, Date(2004, 1, 15)));
    ledger.Add(LedgerBuilder::Expense(a, 30, Date(2004, 2, 15)));
    ledger.Add(LedgerBuilder::Expense(a, 40, Date(2004, 3, 2)));
    ui.Script(ScriptBuilder()
                  .On(H::kDialog)
                  .Tap(H::kRowArrows[0])
                  .On(E::kDialog)
                  .Expect(E::kDateList, {{"items", {"15/2"}}})
                  .Expect(E::kRemainedBox, {{"text", "80.00"}})
                  .Select(E::kCurrencyList, static_cast<int>(kFranc)));
    ui.Then(E::kDialog, [](Dialog& dialog) { EXPECT_EQ(dialog.caption(), "February 2004"); });
    // Starts inside the edit list: the first Enter closes it and brings the History screen back.
    Run(ScriptBuilder()
            .Enter()
            .On(H::kDialog)
            .Expect(H::kCurrencyList, {{"selection", kFranc}})
            .Tap(H::kRowArrows[1])
            .On(E::kDialog)
            .Expect(E::kDateList, {{"items", {"15/1"}}})
            .Enter()
            .On(H::kDialog)
            .Enter());
    EXPECT_EQ(app.settings().displayCurrencyIndex, kFranc);
    // February ends at 100 - 20 - 30 = 50 euros, with the March expense left out; in francs that
    // is 50 * 6.55957, about 327.98.
    EXPECT_EQ(Balances()[0], app.FormatAmount(50 * 6.55957f));
}

// Converting figures that were already converted would pile up rounding at each change. The
// figures after a change must therefore match, text for text, those of a screen opened in that
// currency.
TEST_F(HistoryDlgTest, ACurrencyChangeGivesTheFiguresOfAFreshOpening) {
    ledger.Add(LedgerBuilder::Income(a, 0.01f, Date(2004, 2, 10)));
    ledger.Add(LedgerBuilder::Expense(a, 33.33f, Date(2003, 6, 15)));
    Run(ScriptBuilder().On(H::kDialog).Enter());
    const std::vector<std::string> fresh = Balances();

    // Back and forth between francs and euros, three times.
    ScriptBuilder script;
    script.On(H::kDialog);
    for (int round = 0; round < 3; ++round)
        script.Select(H::kCurrencyList, static_cast<int>(kFranc))
            .Select(H::kCurrencyList, static_cast<int>(kEuro));
    Run(script.Expect(H::kBalanceList, {{"items", fresh}}).Enter());

    Run(ScriptBuilder().On(H::kDialog).Select(H::kCurrencyList, static_cast<int>(kFranc)).Enter());
    const std::vector<std::string> inFrancs = Balances();
    // Set directly, so that the next screen opens in francs instead of changing to them.
    app.settings().displayCurrencyIndex = kFranc;
    Run(ScriptBuilder().On(H::kDialog).Expect(H::kBalanceList, {{"items", inFrancs}}).Enter());
    // Guards the comparisons above: a currency choice without effect, or empty lists, would also
    // have made them agree.
    EXPECT_NE(inFrancs, fresh);
    EXPECT_EQ(inFrancs.size(), 12u);
}

} // namespace
} // namespace tb::testing
