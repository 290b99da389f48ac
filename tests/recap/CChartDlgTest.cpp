// The chart screen through the scripted backend: the four kinds, taps on pieces, bars, legend
// boxes and points, the budget panel with "Excess", the budget opened in the type screen, the
// scale-line value box, the currency change, and the recap opening it.
#include "recap/CChartDlg.h"

#include <algorithm>

#include "ledger/LedgerCalendar.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"
#include "recap/CRecapDlg.h"
#include "resources/ids/ChartDlgIds.h"
#include "resources/ids/RecapDlgIds.h"
#include "resources/ids/TypeDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

namespace C = ChartDlg;
namespace R = RecapDlg;

// Serves both as the position in the chart's currency list and as the value of
// displayCurrencyIndex. At 6.55957 francs to the euro, 30.00 becomes 196.79.
constexpr std::uint32_t kFrancIndex = 8;

// A test enters operations with Spend, turns them into chart data with Inputs and plays a script
// with Run. The dialog object outlives its modal loop, so its selection, series and painting can
// still be examined after the script has closed it.
class ChartDlgTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        app.settings().displayCurrencyIndex = 0;
        app.settings().historyMonths = 12;
        main = ledger.AddAccount("Main");
        books = ledger.KeyOf(kExpenseTypeTable, "Books");
        car = ledger.KeyOf(kExpenseTypeTable, "Car");
    }

    // The amount is passed as a positive number; the expense builder makes it money spent. The
    // operation must be in the ledger before Inputs is called, because the recap is computed
    // there.
    void Spend(std::uint32_t type, Amount amount, LedgerDate date) {
        OperationRecord op = LedgerBuilder::Expense(main, amount, date);
        op.typeKey = type;
        ledger.Add(op);
    }

    // A monthly budget whose March counts half.
    void MonthlyBudget(std::uint32_t type, Amount budget) {
        // Tables are read and rewritten by position, so the key is first turned into an index. The
        // whole record is read, changed and written back, which keeps the fields not named here.
        const unsigned index = app.tables().expenseTypes.IndexOf(type);
        TypeRecord record{};
        ASSERT_TRUE(app.tables().expenseTypes.Read(index, record));
        record.budget = budget;
        record.budgetPeriodDays = kBudgetMonth;
        // Every month is set to 1 first, so March alone differs whatever the record held. The
        // array counts from 0, which makes index 2 March: a budget of 100 counts as 100 x 0.5 =
        // 50.00 in a chart of that month.
        std::fill(std::begin(record.monthFactor), std::end(record.monthFactor), 1.0f);
        record.monthFactor[2] = 0.5f;
        ASSERT_TRUE(app.tables().expenseTypes.Rewrite(index, record).ok());
    }

    // Builds the chart's input without a recap screen: the query is computed into rows, and
    // ChartSlots turns those into slots, with "Other..." as the name of the shared one. `kind` has
    // no part in the sums; it is only handed on as the kind to open with.
    ChartInputs Inputs(ChartKind kind, LedgerDate start, LedgerDate end) {
        RecapQuery query;
        query.start = start;
        query.end = end;
        query.displayCurrency = app.settings().displayCurrencyIndex;
        const Recap recap =
            ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(), "Transfer");
        return {query, kind, recap.total, ChartSlots(recap.rows, "Other...")};
    }

    // The script goes in before DoModal, which plays it and returns once the final Enter has
    // closed the chart. A script with steps left over fails the test.
    void Run(ChartInputs inputs, const ScriptBuilder& script) {
        ui.Script(script);
        chart = std::make_unique<CChartDlg>(ui, app, std::move(inputs));
        chart->DoModal();
        EXPECT_TRUE(ui.player().Finished());
    }

    // What the chart paints on the screen's background as it is now.
    std::vector<std::string> Painted() {
        // A new surface on each call, so the list holds this one painting and nothing from the
        // time the script ran.
        RecordingSurface surface;
        DialogDriver(*chart).PaintBackground(surface);
        return surface.operations();
    }
    // Compares whole operation strings, so position, size and colour must all match exactly.
    bool Paints(const std::string& operation) {
        const std::vector<std::string> painted = Painted();
        return std::find(painted.begin(), painted.end(), operation) != painted.end();
    }

    std::uint32_t main = 0, books = 0, car = 0;
    std::unique_ptr<CChartDlg> chart;
};

// With a single type, spent and total are both 42.00 and the share is 100%. The gap stays hidden
// because the pile compares nothing with a budget.
TEST_F(ChartDlgTest, OneRowFillsThePileAndThePercentagesBar) {
    Spend(books, 42, Date(2004, 3, 2));
    Run(Inputs(ChartKind::Pile, Date(2004, 3, 1), Date(2004, 3, 31)),
        ScriptBuilder()
            .On(C::kDialog)
            .Expect(C::kSlotName, {{"text", "Books"}, {"visible", true}})
            .Expect(C::kValueLabel, {{"text", "Spent:"}})
            .Expect(C::kValue, {{"text", "42.00"}, {"color", "#ff0000"}})
            .Expect(C::kBudgetOrTotal, {{"text", "42.00"}})
            .Expect(C::kPercent, {{"text", "100%"}})
            .Expect(C::kGap, {{"visible", false}})
            .Expect(C::kScaleLinePictures[0], {{"visible", false}})
            .Tap(C::kKindPictures[1])
            .Enter());
    EXPECT_EQ(chart->caption(), "Percentages");
    // The rectangle reads left, top, right, bottom: 230 - 35 = 195 wide and 223 - 103 = 120 high.
    EXPECT_TRUE(Paints("fill 35,103,230,223 color 255,0,248")) << "one bar of 195 x 120";
}

// Of 40 spent, Books' 30 is 75% and Car's 10 is 25%. The tap beside the drawing comes while Books
// is selected, so it would show up if it cleared or moved the selection.
TEST_F(ChartDlgTest, TapsOnPiecesLegendBoxesAndBarsSelectTheirType) {
    Spend(books, 30, Date(2004, 3, 2));
    Spend(car, 10, Date(2004, 3, 3));
    ChartInputs inputs = Inputs(ChartKind::Pile, Date(2004, 3, 1), Date(2004, 3, 31));
    // Pile: Books 94 pixels from the bottom, Car's legend box second.
    Run(inputs, ScriptBuilder()
                    .On(C::kDialog)
                    .TapAt(150, 120)
                    .Expect(C::kSlotName, {{"text", "Car"}})
                    .Expect(C::kPercent, {{"text", "25%"}})
                    .TapAt(30, 200)
                    .Expect(C::kSlotName, {{"text", "Books"}})
                    .TapAt(200, 60) // beside everything: nothing changes
                    .Expect(C::kSlotName, {{"text", "Books"}})
                    .Tap(C::kKindPictures[1])
                    .TapAt(140, 110) // high above Car's bar, in its column
                    .Expect(C::kSlotName, {{"text", "Car"}})
                    .Expect(C::kValue, {{"text", "10.00"}})
                    .Enter());
    // Slots count from 0: Books is 0 and Car, tapped last, is 1. The swatch is therefore painted
    // in Car's green and not in the colour of the first slot.
    EXPECT_EQ(chart->selectedSlot(), 1u);
    EXPECT_TRUE(Paints("fill 10,27,20,37 color 0,255,0")) << "the swatch follows the slot";
}

// March halves the budget of 100 to 50, so 60 spent is 10 over, and 10 / 50 = 20%. Typing 200 in
// the type screen makes it 100 for March: 40 remain, 40 / 100 = 40%, and label and colour change
// with the sign. Coming back to the chart must recompute it, since the expectations follow without
// another tap.
TEST_F(ChartDlgTest, BudgetsShowTheExcessAndTheBudgetScreenChangesIt) {
    MonthlyBudget(books, 100);
    Spend(books, 60, Date(2004, 3, 2));
    Spend(car, 5, Date(2004, 3, 2));
    Run(Inputs(ChartKind::Budgets, Date(2004, 3, 1), Date(2004, 3, 31)),
        ScriptBuilder()
            .On(C::kDialog)
            .Expect(C::kBudgetOrTotal, {{"text", "50.00"}, {"color", "#000000"}})
            .Expect(C::kGapLabel, {{"text", "Excess :"}, {"visible", true}})
            .Expect(C::kGap, {{"text", "10.00"}, {"color", "#ff0000"}})
            .Expect(C::kPercent, {{"text", "20%"}})
            .Expect(C::kBudgetButton, {{"visible", false}})
            .Expect(C::kScaleLinePictures[3], {{"visible", true}})
            // A tap inside the dotted frame opens the budget.
            .TapAt(20, 75)
            .On(TypeDlg::kDialog)
            .Type(TypeDlg::kBudgetField, "200")
            .Enter()
            .On(C::kDialog)
            .Expect(C::kGapLabel, {{"text", "Net :"}})
            .Expect(C::kGap, {{"text", "40.00"}, {"color", "#000000"}})
            .Expect(C::kPercent, {{"text", "40%"}})
            // Car has no budget: the button offers one.
            .TapAt(140, 220)
            .Expect(C::kSlotName, {{"text", "Car"}})
            .Expect(C::kGap, {{"visible", false}})
            .Expect(C::kBudgetButton, {{"visible", true}})
            .Enter());
    // The bar of 60 against a budget of 100: its outline stands above it, dotted in red.
    EXPECT_TRUE(Paints("fill 35,151,130,223 color 255,0,248"));
    // The bar of 60 is 223 - 151 = 72 pixels high, or 1.2 pixels a unit. The budget of 100 is then
    // 120 pixels high, and its outline tops out at 223 - 120 = 103.
    EXPECT_TRUE(Paints("line 33,103 35,103 width 2 color 255,0,0"));
}

// The dump is taken between the tap and the timer, the only time the value box is up. The value is
// 60.00 because the amount spent exceeds the March budget of 50.
TEST_F(ChartDlgTest, ScaleLineValueShowsForASecond) {
    MonthlyBudget(books, 100);
    Spend(books, 60, Date(2004, 3, 2));
    Run(Inputs(ChartKind::Budgets, Date(2004, 3, 1), Date(2004, 3, 31)),
        ScriptBuilder()
            .On(C::kDialog)
            .Tap(C::kScaleLinePictures[0])
            .Dump()
            .Timer(C::kScaleBoxTimer)
            .Enter());
    const std::vector<LogEvent> dumps = ui.Events("dump");
    // Stops the test here if there is no dump, as the next line indexes the first one.
    ASSERT_EQ(dumps.size(), 1u);
    const std::string background = dumps[0]["background"].dump();
    EXPECT_NE(background.find("'60.00 EUR'"), std::string::npos) << background;
    // The timer must be gone as well as the box, or it would go on firing.
    EXPECT_FALSE(chart->HasTimer(C::kScaleBoxTimer));
    for (const std::string& operation : Painted())
        EXPECT_EQ(operation.find("EUR"), std::string::npos) << "gone after the second";
}

// The period starts on 15 January, which splits that month: 6 from 3 January falls in point 0, 8
// from 20 January in point 1. February's 24 is point 2. Car has nothing before the 15th, hence its
// 0.00. A first tap on a legend box selects the type, and a second tap on the same box moves on to
// its next point.
TEST_F(ChartDlgTest, EvolutionPointsLegendBoxesAndTheSelectedPoint) {
    Spend(books, 6, Date(2004, 1, 3));
    Spend(books, 8, Date(2004, 1, 20));
    Spend(books, 24, Date(2004, 2, 10));
    Spend(books, 12, Date(2004, 3, 5));
    Spend(car, 100, Date(2004, 2, 5));
    Run(Inputs(ChartKind::Pile, Date(2004, 1, 15), Date(2004, 3, 10)),
        ScriptBuilder()
            .On(C::kDialog)
            .Tap(C::kKindPictures[3])
            .Expect(C::kSlotName, {{"text", "Car"}})
            .Expect(C::kValue, {{"text", "0.00"}})
            .Expect(C::kBudgetButton, {{"visible", true}})
            // Books' legend box: Books with its point 0, the days before the period.
            .TapAt(135, 90)
            .Expect(C::kSlotName, {{"text", "Books"}})
            .Expect(C::kValue, {{"text", "6.00"}})
            .TapAt(135, 90)
            .Expect(C::kValue, {{"text", "8.00"}})
            // Books' point of 1 March holds February.
            .TapAt(197, 194)
            .Expect(C::kValue, {{"text", "24.00"}})
            .Enter());
    EXPECT_EQ(chart->selectedPoint(), 2u);
    ASSERT_EQ(chart->series().size(), 2u);
    // Four points: the days before the period, the rest of January, February, and March up to the
    // 10th.
    EXPECT_EQ(chart->series()[1].size(), 4u);
    EXPECT_TRUE(Paints("text '15/1' in 30,225,70,235 weight 400 height 10 color 0,0,0 left"));
    EXPECT_TRUE(Paints("fill 193,190,201,198 color 0,255,0")) << "the selected point";
}

// Both sums are converted, 30 to 196.79 and the total of 40 to 262.38, so their ratio stays at
// 75%.
TEST_F(ChartDlgTest, ACurrencyChangeKeepsTheSharesAndTellsTheRecap) {
    Spend(books, 30, Date(2004, 3, 2));
    Spend(car, 10, Date(2004, 3, 3));
    Run(Inputs(ChartKind::Pile, Date(2004, 3, 1), Date(2004, 3, 31)),
        ScriptBuilder()
            .On(C::kDialog)
            .Select(C::kCurrencyList, static_cast<int>(kFrancIndex))
            .Expect(C::kValue, {{"text", "196.79"}})
            .Expect(C::kBudgetOrTotal, {{"text", "262.38"}})
            .Expect(C::kPercent, {{"text", "75%"}})
            .Enter());
    // The choice is written to the settings, where it remains after the chart has closed.
    EXPECT_EQ(app.settings().displayCurrencyIndex, kFrancIndex);
}

TEST_F(ChartDlgTest, SevenRowsOrMoreShareTheGreyOtherSlot) {
    const char* names[] = {"Books",         "Car",     "Gift",  "Cigarettes",
                           "Communication", "Grocery", "Taxes", "Computer"};
    // Amounts fall from 80 to 10 in steps of 10. The first six types keep slots of their own;
    // Taxes with 20 and Computer with 10 share the last one, which gives the 30.00 expected below.
    // That slot stands for several types, so it has no budget to show or to offer. Evolution has
    // no such slot, and the selection moves from it to Books.
    Amount amount = 80;
    for (const char* name : names) {
        Spend(ledger.KeyOf(kExpenseTypeTable, name), amount, Date(2004, 3, 2));
        amount -= 10;
    }
    Run(Inputs(ChartKind::Budgets, Date(2004, 3, 1), Date(2004, 3, 31)),
        ScriptBuilder()
            .On(C::kDialog)
            .TapAt(210, 222)
            .Expect(C::kSlotName, {{"text", "Other..."}})
            .Expect(C::kValue, {{"text", "30.00"}})
            .Expect(C::kBudgetOrTotal, {{"text", "---"}})
            .Expect(C::kBudgetButton, {{"visible", false}})
            .Tap(C::kKindPictures[3])
            .Expect(C::kSlotName, {{"text", "Books"}})
            .Enter());
    EXPECT_TRUE(Paints("frame 175,88,180,93 width 4 color 255,125,125"))
        << "the Evolution legend has six boxes";
}

TEST_F(ChartDlgTest, TheRecapOpensTheChartOnlyOverAPeriodWithRows) {
    // Dated on the first day of the period, so when the end is moved to 1 March there is still a
    // row, and the refusal is due to the single day and not to an empty recap.
    Spend(books, 30, Date(2004, 3, 1));
    RecapQuery query;
    query.start = Date(2004, 3, 1);
    query.end = Date(2004, 3, 31, 23, 59, 59);
    // The chart is asked for three times: over March, where it opens; over one day; and over
    // February, which has no rows. For February the start is picked before the end, because an end
    // earlier than the current start is refused.
    ui.Script(ScriptBuilder()
                  .On(R::kDialog)
                  .Tap(R::kChartPictures[1])
                  .On(C::kDialog)
                  .Expect(C::kSlotName, {{"text", "Books"}})
                  .Select(C::kCurrencyList, static_cast<int>(kFrancIndex))
                  .Enter()
                  .On(R::kDialog)
                  .Expect(R::kCurrencyList, {{"index", kFrancIndex}})
                  .Expect(R::kTotal, {{"text", "196.79"}})
                  .PickDate(R::kEndPicker, "2004-03-01")
                  .Tap(R::kChartPictures[3])
                  .AnswerOk()
                  .PickDate(R::kStartPicker, "2004-02-01")
                  .PickDate(R::kEndPicker, "2004-02-28")
                  .Tap(R::kChartPictures[0])
                  .AnswerOk()
                  .Enter());
    CRecapDlg recap(ui, app, query);
    recap.DoModal();
    EXPECT_TRUE(ui.player().Finished());
    // The two refused taps open no chart; each leaves one message instead, in the order of the
    // taps.
    EXPECT_EQ(Opened(), (std::vector<int>{R::kDialog, C::kDialog}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{LoadString(C::kSameDayMessage),
                                                    LoadString(R::kNoRowMessage)}));
}

} // namespace
} // namespace tb::testing
