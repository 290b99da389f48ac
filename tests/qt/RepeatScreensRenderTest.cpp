// The repeat list and the modify screen rendered by the Qt backend offscreen: rows with their red
// expenses, and the form of a plain and of a repetitive operation. TB_SCREENSHOT_DIR keeps the
// PNGs.
#include <QImage>

#include <gtest/gtest.h>

#include "entry/CModifyOpDlg.h"
#include "entry/CRepeatListDlg.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "platform/qt/QtBackend.h"
#include "qt/PixelCount.h"
#include "qt/ProgramLook.h"
#include "resources/ids/RepeatListDlgIds.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Fills a small ledger, runs the repeat list and modify screens from replay scripts, and counts
// dark and red pixels where text should stand. Render does the common work: it queues the steps, a
// screenshot and the closing input, runs the dialog until it ends, and loads the PNG. SetUp
// creates the ledger file before any account or operation is added. The counts are mostly lower
// bounds, which leaves room for differences between fonts, while a zero demands that a colour be
// absent.
class RepeatScreensRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger.Create(fake.root().File("t.tbk")));
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
        home = ledger.AddAccount("Home");
        savings = ledger.AddAccount("Savings");
        app.settings().displayCurrencyIndex = 0;
    }

    // The period and the flags travel together in `rule`. Callers pass 0 for `left` when
    // kRepeatIndefinitely is set. The returned value is what the modify screen takes to open the
    // series.
    std::uint32_t AddSeries(const char* memo, Amount amount, LedgerDate date, std::uint32_t rule,
                            std::int32_t left, bool income) {
        OperationRecord op = income ? LedgerBuilder::Income(home, amount, date)
                                    : LedgerBuilder::Expense(home, amount, date);
        op.typeKey = income ? ledger.KeyOf(kIncomeTypeTable, "Salary")
                            : ledger.KeyOf(kExpenseTypeTable, "House");
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        // The anchor depends on the period alone, so the flags are masked off: kPeriodMonth |
        // kRepeatIndefinitely passes kPeriodMonth.
        op.repeatAnchor = RepeatAnchor(date, rule & kPeriodMask);
        StoreText(op.memo, memo);
        return ledger.AddSeries(LedgerBuilder::Repeating(op, rule, left));
    }

    // Plays `steps` on the screen, takes a screenshot, then `end`; the picture.
    QImage Render(Dialog& dialog, const std::string& name, const std::string& steps,
                  const std::string& end) {
        const char* kept = std::getenv("TB_SCREENSHOT_DIR");
        // Pictures kept in TB_SCREENSHOT_DIR share one folder, so each name must be unique or a
        // later picture replaces an earlier one.
        const std::string path = (kept ? std::string(kept) : fake.root().path()) + "/" + name;
        std::string error;
        // The script has to be queued before DoModal, which blocks, and `end` must close the
        // dialog or the call would not return.
        EXPECT_TRUE(player.AddScript(steps + ScriptBuilder().Screenshot(path).str() + end, error))
            << error;
        dialog.DoModal();
        // Input left over means the dialog closed before the script was through.
        EXPECT_TRUE(player.Finished()) << name;
        QImage image(QString::fromStdString(path));
        EXPECT_FALSE(image.isNull()) << name;
        return image;
    }

    // The order matters: each member is built from those above it, and destruction runs in
    // reverse, so the backend goes before the player and platform it uses.
    FakePlatform fake;
    CTallyApp app{fake.platform()};
    LedgerBuilder ledger{app};
    ReplayPlayer player{fake.inputPanel()};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform()), &player};
    std::uint32_t home = 0, savings = 0;
};

TEST_F(RepeatScreensRender, RepeatListDrawsItsRowsWithExpensesInRed) {
    AddSeries("Rent", 400, Date(2004, 1, 31), kPeriodMonth, 1, false);
    AddSeries("Pay", 1500, Date(2004, 2, 25), kPeriodMonth | kRepeatIndefinitely, 0, true);
    AddSeries("Gym", 25, Date(2004, 3, 1), kPeriodWeek, 10, false);
    CRepeatListDlg list(backend, app);
    QImage image = Render(list, "repeat-list.png", "", ScriptBuilder().Enter());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(0, 0, 117, 18), IsDark), 20);   // "Repeat"
    // Pure red has a lightness of about 127, above IsDark's limit of 100, so red amounts are not
    // counted as dark text.
    EXPECT_GT(PixelsWhere(image, QRect(130, 46, 92, 18), IsRed), 10);  // -400.00
    EXPECT_GT(PixelsWhere(image, QRect(20, 64, 200, 18), IsDark), 40); // memo, dates
    // No red would also be true of a blank area, so the dark count that follows shows that the
    // amount was drawn at all.
    EXPECT_EQ(PixelsWhere(image, QRect(130, 80, 92, 16), IsRed), 0);   // 1500.00 in black
    EXPECT_GT(PixelsWhere(image, QRect(130, 80, 92, 16), IsDark), 10);

    // An account without series: the empty text alone.
    CRepeatListDlg empty(backend, app);
    // AddSeries books to Home only, so choosing Savings before the picture is taken empties the
    // list.
    image = Render(empty, "repeat-list-empty.png",
                   ScriptBuilder().Select(RepeatListDlg::kAccountList, "Savings"),
                   ScriptBuilder().Enter());
    EXPECT_GT(PixelsWhere(image, QRect(12, 107, 201, 39), IsDark), 30);
    // This strip starts at the height where the first row's amount stood in the full list, so a
    // row left behind would show here.
    EXPECT_EQ(PixelsWhere(image, QRect(20, 46, 200, 18), IsDark), 0);
}

TEST_F(RepeatScreensRender, ModifyScreenDrawsThePlainAndTheRepetitiveForm) {
    OperationRecord fuel = LedgerBuilder::Expense(home, 12.5f, Date(2004, 2, 20));
    fuel.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
    fuel.modeKey = ledger.KeyOf(kModeTable, "Credit Card");
    // Added to the flags the builder has already set, which a plain assignment would wipe out.
    fuel.flags |= kOpReconciled;
    StoreText(fuel.memo, "Fuel");
    CModifyOpDlg plain(backend, app, ledger.Add(fuel), ReconcileLock::Open);
    QImage image = Render(plain, "modify.png", "", ScriptBuilder().Cancel());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(PixelsWhere(image, QRect(80, 2, 80, 18), IsDark), 30);   // "Modify"
    EXPECT_GT(PixelsWhere(image, QRect(66, 52, 70, 20), IsRed), 10);   // the red amount
    EXPECT_GT(PixelsWhere(image, QRect(6, 183, 150, 20), IsDark), 20); // "Reconciled"

    // Here the operation opened is a series, so the form must offer its repetition button.
    const std::uint32_t series =
        AddSeries("Rent", 400, Date(2004, 3, 3), kPeriodTwoMonths | kRepeatIndefinitely, 0, false);
    CModifyOpDlg repeating(backend, app, series, ReconcileLock::Open);
    image = Render(repeating, "modify-repeat.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(44, 180, 114, 22), IsDark), 40); // the repetition button
}

} // namespace
} // namespace tb::testing
