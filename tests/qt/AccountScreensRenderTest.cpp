// The account, mode, repetition, list, type and variation screens rendered by the Qt backend
// offscreen: each draws its title, fields and pictures. TB_SCREENSHOT_DIR keeps the PNGs.
#include <QImage>

#include <gtest/gtest.h>

#include "entry/CAccountDlg.h"
#include "entry/CListEditDlg.h"
#include "entry/CModeDlg.h"
#include "entry/CRepeatDlg.h"
#include "entry/CTypeDlg.h"
#include "entry/CTypeKindDlg.h"
#include "entry/CVariationDlg.h"
#include "ledger/CTallyApp.h"
#include "platform/qt/QtBackend.h"
#include "qt/PixelCount.h"
#include "qt/ProgramLook.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/TypeDlgIds.h"
#include "support/FakePlatform.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

// Plays each screen through the real Qt backend and then counts coloured pixels in the saved
// picture. The members build on one another from top to bottom: the app needs the fake platform,
// and the backend keeps a pointer to the player, so their order of declaration matters.
class AccountScreensRender : public ::testing::Test {
  protected:
    // The screens work on the app's tables, so a ledger is created first; if that fails, the fatal
    // assertion keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("t.tbk"))); }

    // Plays `steps` on the screen, takes a screenshot, then `end`; the picture.
    QImage Render(Dialog& dialog, const std::string& name, const std::string& steps,
                  const std::string& end) {
        const char* kept = std::getenv("TB_SCREENSHOT_DIR");
        const std::string path = (kept ? std::string(kept) : fake.root().path()) + "/" + name;
        std::string error;
        // Everything goes in as one script. The screenshot has to come before the closing steps,
        // because the dialog must still be open when its picture is taken.
        EXPECT_TRUE(player.AddScript(steps + ScriptBuilder().Screenshot(path).str() + end, error))
            << error;
        dialog.DoModal();
        // Steps left over would be played on the next dialog, since a test may use the same player
        // for several screens.
        EXPECT_TRUE(player.Finished()) << name;
        // The picture is read back from the file, so a screenshot that was not saved shows up as a
        // null image.
        QImage image(QString::fromStdString(path));
        EXPECT_FALSE(image.isNull()) << name;
        return image;
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
    ReplayPlayer player{fake.inputPanel()};
    QtBackend backend{fake.inputPanel(), ProgramLook(fake.platform()), &player};
};

TEST_F(AccountScreensRender, AccountScreenDrawsTitleFieldsAndTheDebitSign) {
    CAccountDlg dialog(backend, app, 0, "New name");
    QImage image =
        Render(dialog, "account.png",
               ScriptBuilder().Type(AccountDlg::kBalanceField, "120").Tap(AccountDlg::kCreditMinus),
               ScriptBuilder().Cancel());
    // The counts below mean nothing without a picture, so the test stops here if there is none.
    ASSERT_FALSE(image.isNull());
    // The limits are lower bounds on the pixels inside a rectangle: they show that something was
    // drawn in that place, without fixing the exact shape of the letters.
    EXPECT_GT(PixelsWhere(image, QRect(80, 2, 80, 18), IsDark), 30);   // "Account"
    EXPECT_GT(PixelsWhere(image, QRect(54, 28, 100, 18), IsDark), 30); // "New name"
    EXPECT_GT(PixelsWhere(image, QRect(36, 120, 30, 26), IsRed), 10);  // the live minus
    // The typed 120 turns red only because the minus was tapped after it; both steps are needed
    // for this check.
    EXPECT_GT(PixelsWhere(image, QRect(70, 124, 104, 20), IsRed), 5);  // the red balance
}

// The five screens run one after the other on the same backend and player, each ending with
// Cancel.
TEST_F(AccountScreensRender, ModeRepeatTypeAndVariationScreensDrawTheirFields) {
    CModeDlg mode(backend, app, 0);
    QImage image = Render(mode, "mode.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(6, 58, 190, 22), IsDark), 30); // "New name"

    CRepeatDlg repeat(backend, app, kPeriodWeek, 4);
    image = Render(repeat, "repeat.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(6, 56, 130, 22), IsDark), 20); // "week"

    // The key is looked up by its position in the expense table, so the test relies on the types a
    // new ledger starts with.
    CTypeDlg type(backend, app, false, TypeForm::Set, app.tables().KeyAt(kExpenseTypeTable, 2));
    image = Render(type, "type.png", ScriptBuilder().Type(TypeDlg::kBudgetField, "150"),
                   ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(20, 190, 200, 22), IsDark), 30); // the variations button

    CTypeDlg walk(backend, app, true, TypeForm::Budget, app.tables().KeyAt(kIncomeTypeTable, 1));
    image = Render(walk, "budget.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(56, 28, 150, 18), IsDark), 30); // "Authoring Rights"

    TypeRecord budget{};
    budget.budget = 200;
    budget.budgetPeriodDays = kBudgetMonth;
    // All months get the same factor, so the variation screen opens on an even budget of 200 with
    // no month set apart.
    for (Amount& factor : budget.monthFactor)
        factor = 1;
    CVariationDlg variation(backend, app, 0, budget);
    image = Render(variation, "variation.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(6, 50, 60, 22), IsDark), 20); // the first cell
}

TEST_F(AccountScreensRender, ListAndTypeKindScreensDrawNamesAndButtons) {
    CListEditDlg list(backend, app, ListKind::Modes);
    // This screen and the next are closed with Enter, where the ones above use Cancel.
    QImage image = Render(list, "list.png", "", ScriptBuilder().Enter());
    EXPECT_GT(PixelsWhere(image, QRect(4, 4, 100, 60), IsDark), 60);    // the mode names
    EXPECT_GT(PixelsWhere(image, QRect(20, 186, 200, 60), IsDark), 40); // the four captions

    // This screen is built from the platform alone and is not handed the app.
    CTypeKindDlg kind(backend, fake.platform(), TypeKindForm::Budgets);
    image = Render(kind, "typekind.png", "", ScriptBuilder().Enter());
    EXPECT_GT(PixelsWhere(image, QRect(40, 72, 160, 60), IsDark), 40); // the two choices
}

} // namespace
} // namespace tb::testing
