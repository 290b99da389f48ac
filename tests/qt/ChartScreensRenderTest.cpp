// The chart screen rendered by the Qt backend offscreen in its four kinds, a click on a legend box
// reaching the model, and the chart saved as a PNG image. TB_SCREENSHOT_DIR keeps the PNGs.
#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "qt/QtUser.h"
#include "qt/ScreenRender.h"
#include "recap/CChartDlg.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {
namespace {

bool IsMagenta(QColor pixel) {
    return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() > 200;
}

bool IsGreen(QColor pixel) {
    return pixel.red() < 60 && pixel.green() > 200 && pixel.blue() < 60;
}

// Three types spent from January to March 2004; Books has a monthly budget of 100, March at
// half, and overspends it.
class ChartScreensRender : public ScreenRenderTest {
  protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        ledger.accountDefaults = {.created = Date(2003, 12, 1), .defaultMode = "Cash"};
        home = ledger.AddAccount("Home");
        app.settings().displayCurrencyIndex = 0;
        books = ledger.KeyOf(kExpenseTypeTable, "Books");
        TypeRecord type{};
        const unsigned index = app.tables().expenseTypes.IndexOf(books);
        ASSERT_TRUE(app.tables().expenseTypes.Read(index, type));
        type.budget = 100;
        type.budgetPeriodDays = kBudgetMonth;
        std::fill(std::begin(type.monthFactor), std::end(type.monthFactor), 1.0f);
        type.monthFactor[2] = 0.5f;
        ASSERT_TRUE(app.tables().expenseTypes.Rewrite(index, type).ok());
        for (int month = 1; month <= 3; ++month) {
            Add(110, "Books", Date(2004, month, 3));
            Add(45.5f, "Car", Date(2004, month, 12));
            Add(30, "Grocery", Date(2004, month, 20));
        }
    }

    void Add(Amount amount, const char* type, LedgerDate date) {
        OperationRecord op = LedgerBuilder::Expense(home, amount, date);
        op.typeKey = ledger.KeyOf(kExpenseTypeTable, type);
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        ledger.Add(op);
    }

    ChartInputs Inputs(ChartKind kind) {
        RecapQuery query;
        query.start = Date(2004, 1, 1);
        query.end = Date(2004, 3, 31);
        const Recap recap =
            ComputeRecap(app.tables(), app.Terms(), app.Now(), query, app.regional(), "Transfer");
        return {query, kind, recap.total, ChartSlots(recap.rows, "Other...")};
    }

    LedgerBuilder ledger{app};
    std::uint32_t home = 0, books = 0;
};

TEST_F(ChartScreensRender, EachKindDrawsItsChartAndPanel) {
    struct Case {
        ChartKind kind;
        const char* file;
        QRect chart; // where Books' magenta must show
        int magenta;
        int red; // the panel's red figures and the budget outlines
    } cases[] = {
        {ChartKind::Pile, "chart-pile.png", QRect(20, 98, 20, 125), 1000, 10},
        {ChartKind::Percentages, "chart-percentages.png", QRect(35, 103, 60, 120), 2000, 10},
        {ChartKind::Budgets, "chart-budgets.png", QRect(35, 103, 60, 120), 2000, 60},
        {ChartKind::Evolution, "chart-evolution.png", QRect(30, 100, 200, 125), 100, 10},
    };
    for (const Case& c : cases) {
        CChartDlg chart(backend, app, Inputs(c.kind));
        const QImage image = Render(chart, c.file, "", ScriptBuilder().Enter());
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20) << c.file; // the kind
        EXPECT_GT(PixelsWhere(image, c.chart, IsMagenta), c.magenta) << c.file;
        EXPECT_GT(PixelsWhere(image, QRect(0, 0, 240, 240), IsRed), c.red) << c.file;
        EXPECT_GT(PixelsWhere(image, QRect(0, 220, 240, 20), IsDark), 20) << c.file; // axis
    }
}

TEST_F(ChartScreensRender, AClickOnALegendBoxSelectsAndTheChartSavesAsPng) {
    // A user at the window, with no script.
    QtBackend user{fake.inputPanel(), ProgramLook(fake.platform())};
    CChartDlg chart(user, app, Inputs(ChartKind::Pile));
    const QString path = QString::fromStdString(fake.root().File("saved-chart.png"));
    RunWithUser(user, chart, [&] {
        QtDialogPage* page = user.window().PageFor(chart);
        ASSERT_NE(page, nullptr);
        // Car's legend box, second from the top.
        const QPointF at(150, 123);
        QMouseEvent press(QEvent::MouseButtonPress, at, page->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &press);
        EXPECT_EQ(chart.selectedSlot(), 1u);
        EXPECT_TRUE(page->SaveImage(path));
    });
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.width(), 240);
    EXPECT_GT(PixelsWhere(saved, QRect(20, 98, 20, 125), IsMagenta), 500);
    EXPECT_GT(PixelsWhere(saved, QRect(10, 27, 10, 10), IsGreen), 50) << "Car's swatch";
}

} // namespace
} // namespace tb::testing
