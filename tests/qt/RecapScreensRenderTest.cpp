// The totals and recap screens rendered by the Qt backend offscreen: the two blocks with the rule
// between them and a red balance, and the recap's rows with their red sums. TB_SCREENSHOT_DIR
// keeps the PNGs.
#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "qt/ScreenRender.h"
#include "recap/CRecapDlg.h"
#include "recap/CTotalsDlg.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {
namespace {

// Now is 5 March 2004; two accounts with a month of expenses, shown in euros.
class RecapScreensRender : public ScreenRenderTest {
  protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
        home = ledger.AddAccount("Home", {.optionFlags = kAccountInGrandTotal});
        savings = ledger.AddAccount("Savings");
        app.settings().displayCurrencyIndex = 0;
        Add(home, 120, "Books", "Novels");
        Add(home, 45.5f, "Car", "Fuel");
        Add(home, 30, "Grocery", "Market");
        Add(savings, 10, "Car", "Wash");
    }

    void Add(std::uint32_t account, Amount amount, const char* type, const char* memo) {
        OperationRecord op = LedgerBuilder::Expense(account, amount, Date(2004, 3, 2));
        op.typeKey = ledger.KeyOf(kExpenseTypeTable, type);
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        StoreText(op.memo, memo);
        ledger.Add(op);
    }

    LedgerBuilder ledger{app};
    std::uint32_t home = 0, savings = 0;
};

TEST_F(RecapScreensRender, TotalsDrawBothBlocksWithTheRuleBetweenThem) {
    CTotalsDlg totals(backend, app);
    QImage image = Render(totals, "totals.png", "", ScriptBuilder().Enter());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20);    // "Totals"
    EXPECT_GT(PixelsWhere(image, QRect(84, 100, 56, 20), IsRed), 10);   // Home's -195.50
    EXPECT_GT(PixelsWhere(image, QRect(0, 132, 240, 4), IsDark), 300);  // the rule
    EXPECT_GT(PixelsWhere(image, QRect(10, 136, 170, 14), IsDark), 20); // "Savings"
}

TEST_F(RecapScreensRender, RecapDrawsItsRowsWithRedSums) {
    RecapQuery query;
    query.start = Date(2004, 3, 1);
    query.end = Date(2004, 3, 5, 23, 59, 59);
    CRecapDlg recap(backend, app, query);
    QImage image = Render(recap, "recap.png", "", ScriptBuilder().Enter());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20);   // "Analysis in %"
    EXPECT_GT(PixelsWhere(image, QRect(20, 66, 76, 40), IsDark), 40);  // type names
    EXPECT_GT(PixelsWhere(image, QRect(98, 66, 60, 40), IsRed), 30);   // their sums, in red
    EXPECT_GT(PixelsWhere(image, QRect(158, 66, 32, 40), IsDark), 20); // their shares
}

} // namespace
} // namespace tb::testing
