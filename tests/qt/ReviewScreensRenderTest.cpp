// The edit list, its selection by symbol popup and the History screen rendered by the Qt backend
// offscreen: rows with their symbols, the red sum, the popup's buttons, the months and arrows.
// TB_SCREENSHOT_DIR keeps the PNGs.
#include <gtest/gtest.h>

#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "qt/ScreenRender.h"
#include "resources/ids/EditListDlgIds.h"
#include "review/CEditListDlg.h"
#include "review/CHistoryDlg.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {
namespace {

namespace E = EditListDlg;

// Each channel has its own bound, so near shades count too. Magenta needs red above 150 while
// IsBlue needs red below 60, so no pixel is counted by both and the two checks on the symbol
// column stay independent.
bool IsMagenta(QColor pixel) {
    return pixel.red() > 150 && pixel.green() < 80 && pixel.blue() > 100;
}

// Green is not tested. An even grey passes only from 131 to 149, where the red and blue bands
// overlap.
bool IsArrowGrey(QColor pixel) {
    return pixel.red() > 110 && pixel.red() < 150 && pixel.blue() > 130 && pixel.blue() < 170;
}

bool IsBlue(QColor pixel) {
    return pixel.blue() > 150 && pixel.red() < 60 && pixel.green() < 120;
}

class ReviewScreensRender : public ScreenRenderTest {
  protected:
    // The base class creates the ledger file first; the account and the settings below go into
    // that open ledger.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        ledger.accountDefaults = {.created = Date(2003, 3, 10), .defaultMode = "Cash"};
        home = ledger.AddAccount("Home");
        ledger.ChangeAccount(home, [](AccountRecord& account) { account.monthArchive[11] = 500; });
        app.settings().displayCurrencyIndex = 0;
        app.settings().historyMonths = 3;
    }

    // `income` chooses the builder call and the type table together, so the type key comes from
    // the table of the operation's own direction. `flags` are or-ed in, which leaves those the
    // builder has set.
    void Add(const char* memo, Amount amount, LedgerDate date, bool income, std::uint8_t flags) {
        OperationRecord op = income ? LedgerBuilder::Income(home, amount, date)
                                    : LedgerBuilder::Expense(home, amount, date);
        op.typeKey = income ? ledger.KeyOf(kIncomeTypeTable, "Salary")
                            : ledger.KeyOf(kExpenseTypeTable, "House");
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        op.flags |= flags;
        StoreText(op.memo, memo);
        ledger.Add(op);
    }

    LedgerBuilder ledger{app};
    std::uint32_t home = 0;
};

// Rent is added first yet ticked at index 3, the fourth row: it has the earliest date, and the
// rows do not follow the order of adding. The tick is played before the screenshot, so the sum of
// -400.00 is in the picture.
TEST_F(ReviewScreensRender, EditListDrawsRowsSymbolsAndARedSum) {
    Add("Rent", 400, Date(2004, 3, 1), false, 0);
    Add("Pay", 1500, Date(2004, 3, 25), true, 0);
    Add("Bank", 12, Date(2004, 3, 2), false, kOpReconciled | kOpRepetitive);
    Add("Gift", 30, Date(2004, 3, 3), true, kOpBeamed);
    CEditListDlg list(backend, app, home, app.Now(), false);
    QImage image = Render(list, "edit-list.png", ScriptBuilder().Check(E::kRowChecks[3], true),
                          ScriptBuilder().Enter());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20);      // "March 2004"
    EXPECT_GT(PixelsWhere(image, QRect(150, 86, 14, 70), IsMagenta), 20); // discs and circle
    EXPECT_GT(PixelsWhere(image, QRect(150, 86, 14, 70), IsBlue), 10);    // reconciled
    EXPECT_GT(PixelsWhere(image, QRect(80, 225, 95, 22), IsRed), 10);     // -400.00 ticked

    // A second dialog, because Enter has closed the first. Row 1 is selected before the
    // screenshot, which brings up the detail text.
    CEditListDlg popup(backend, app, home, app.Now(), false);
    image = Render(popup, "edit-list-detail.png", ScriptBuilder().Select(E::kDateList, 1),
                   ScriptBuilder().Enter());
    EXPECT_GT(PixelsWhere(image, QRect(0, 22, 210, 60), IsDark), 60); // the detail text
}

TEST_F(ReviewScreensRender, SymbolSelectionDrawsItsEightButtons) {
    Add("Rent", 400, Date(2004, 3, 1), false, 0);
    CEditListDlg list(backend, app, home, app.Now(), false);
    const char* kept = std::getenv("TB_SCREENSHOT_DIR");
    const std::string path =
        (kept ? std::string(kept) : fake.root().path()) + "/symbol-selection.png";
    std::string error;
    // The script must be queued before DoModal, which plays it. The first Enter closes the symbol
    // popup on top, the second the list under it.
    ASSERT_TRUE(player.AddScript(
        ScriptBuilder().Tap(E::kSymbolPicture).Screenshot(path).Enter().Enter().str(), error))
        << error;
    list.DoModal();
    EXPECT_TRUE(player.Finished());
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(15, 26, 150, 200), IsDark), 150); // eight captions
}

TEST_F(ReviewScreensRender, HistoryDrawsTwelveMonthsAndThreeArrows) {
    Add("Rent", 400, Date(2004, 2, 1), false, 0);
    CHistoryDlg history(backend, app);
    QImage image = Render(history, "history.png", "", ScriptBuilder().Enter());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20);      // "History"
    EXPECT_GT(PixelsWhere(image, QRect(18, 45, 60, 170), IsDark), 200);   // month names
    EXPECT_GT(PixelsWhere(image, QRect(2, 45, 14, 40), IsArrowGrey), 30); // three arrows
    // The same column lower down, y 90 to 199 against 45 to 84 for the arrows, so an arrow beside
    // a later month fails here.
    EXPECT_EQ(PixelsWhere(image, QRect(2, 90, 14, 110), IsArrowGrey), 0); // none further down
}

} // namespace
} // namespace tb::testing
