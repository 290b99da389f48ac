// The settings screens and the password popup rendered by the Qt backend offscreen: each draws its
// title, lists, fields and pictures. TB_SCREENSHOT_DIR keeps the PNGs.
#include <gtest/gtest.h>

#include "frame/CPasswordDlg.h"
#include "ledger/RecordText.h"
#include "options/CBankFeesDlg.h"
#include "options/CCurrencyRatesDlg.h"
#include "options/CDelayedPaymentDlg.h"
#include "options/CHistoryLengthDlg.h"
#include "options/CPersonalizeDlg.h"
#include "options/CSecurityDlg.h"
#include "qt/ScreenRender.h"
#include "resources/ids/BankFeesDlgIds.h"
#include "resources/ids/CurrencyRatesDlgIds.h"
#include "resources/ids/DelayedPaymentDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/PersonalizeDlgIds.h"
#include "resources/ids/SecurityDlgIds.h"

namespace tb::testing {
namespace {

// Adds one account to the ledger that the base fixture prepares, so the settings screens have a
// name to show. The tests pair Render, which produces a picture, with pixel counts in the places
// where texts belong.
class OptionsScreensRender : public ScreenRenderTest {
  protected:
    void SetUp() override {
        // Must come first, because the account below is added to the app that the base class sets
        // up.
        ScreenRenderTest::SetUp();
        AccountRecord account{};
        StoreText(account.name, "Current");
        account.creationDate = Date(2004, 1, 10);
        ASSERT_TRUE(app.AddAccount(account));
    }
};

TEST_F(OptionsScreensRender, PersonalizeDrawsItsListsBoxesAndTheRedLimit) {
    CPersonalizeDlg dialog(backend, app);
    // The first script fills the screen before the picture is taken, the second closes the dialog
    // afterwards. The cancel cannot go in the first, or there would be no screen left to draw.
    QImage image = Render(dialog, "personalize.png",
                          ScriptBuilder()
                              .Check(PersonalizeDlg::kOverdraftAlertBox, true)
                              .Type(PersonalizeDlg::kLimitField, "500")
                              .Tap(PersonalizeDlg::kUpOff),
                          ScriptBuilder().Cancel());
    ASSERT_FALSE(image.isNull());
    // The counts prove that something dark is drawn in each area, not what it says. A changed
    // wording can pass, while a moved caption can fail.
    EXPECT_GT(PixelsWhere(image, QRect(30, 2, 180, 18), IsDark), 30);   // the title
    EXPECT_GT(PixelsWhere(image, QRect(95, 28, 140, 16), IsDark), 30);  // "Current"
    EXPECT_GT(PixelsWhere(image, QRect(20, 104, 200, 16), IsDark), 30); // "Operation Alert"
    // Red is counted instead of dark here, so a limit drawn in the ordinary text colour fails.
    EXPECT_GT(PixelsWhere(image, QRect(70, 168, 104, 20), IsRed), 5);   // the red limit
}

TEST_F(OptionsScreensRender, DelayedPaymentAndHistoryDrawTheirChoices) {
    CDelayedPaymentDlg delayed(backend, app);
    QImage image = Render(delayed, "delayed-payment.png",
                          ScriptBuilder()
                              .Select(DelayedPaymentDlg::kModeList, "Credit Card")
                              .Select(DelayedPaymentDlg::kDayList, "Last day"),
                          ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(6, 32, 160, 16), IsDark), 30); // "Credit Card"
    EXPECT_GT(PixelsWhere(image, QRect(6, 64, 230, 18), IsDark), 30); // "Delayed until Last day"
    EXPECT_GT(PixelsWhere(image, QRect(6, 94, 230, 18), IsDark), 30); // "With a delay of 0"

    CHistoryLengthDlg history(backend, app);
    // An empty first script pictures the screen just as it opens, so the text expected below is
    // the default setting.
    image = Render(history, "history-length.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(6, 48, 200, 16), IsDark), 30); // "I will keep in Tallybook"
    EXPECT_GT(PixelsWhere(image, QRect(6, 70, 120, 18), IsDark), 20); // "3 month(s)"
}

TEST_F(OptionsScreensRender, BankFeesDrawsTheFieldsLabelsAndDelete) {
    CBankFeesDlg dialog(backend, app);
    QImage image = Render(dialog, "banking-fees.png",
                          ScriptBuilder()
                              .Type(BankFeesDlg::kFixedFeeField, "0.50")
                              .Type(BankFeesDlg::kFee1Field, "1")
                              .Type(BankFeesDlg::kLimit1Field, "100"),
                          ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(124, 80, 114, 16), IsDark), 30);  // "EUR Fixed amount"
    EXPECT_GT(PixelsWhere(image, QRect(124, 128, 114, 16), IsDark), 30); // "EUR If less than"
    // One narrow digit gives few dark pixels, hence a threshold of 5 where the captions need more
    // than 30.
    EXPECT_GT(PixelsWhere(image, QRect(42, 148, 50, 20), IsDark), 5);    // "1"
    EXPECT_GT(PixelsWhere(image, QRect(140, 228, 96, 24), IsDark), 20);  // "Delete"
}

TEST_F(OptionsScreensRender, CurrencyDrawsTheRateAndTheSecurityPopupItsBox) {
    CCurrencyRatesDlg currency(backend, app);
    QImage image = Render(currency, "currency.png", "", ScriptBuilder().Cancel());
    EXPECT_GT(PixelsWhere(image, QRect(4, 50, 50, 16), IsDark), 20);   // "1 Euro ="
    EXPECT_GT(PixelsWhere(image, QRect(56, 48, 90, 18), IsDark), 20);  // "1.13430"
    EXPECT_GT(PixelsWhere(image, QRect(56, 80, 160, 18), IsDark), 30); // "Dollar(USD)"

    // The password and the lock flag are set before the dialog is built, so it opens with locking
    // already on.
    fake.password().password = "secret";
    app.settings().securityFlags = kSecurityLockOn;
    CSecurityDlg security(backend, app);
    image = Render(security, "security.png", "", ScriptBuilder().Cancel());
    // The popup sits 26 pixels down: its title, then "Locking".
    EXPECT_GT(PixelsWhere(image, QRect(30, 28, 180, 18), IsDark), 30);
    // Taking off the 26 pixels, this caption starts 34 below the top of the popup, as 60 - 26 =
    // 34.
    EXPECT_GT(PixelsWhere(image, QRect(30, 60, 150, 16), IsDark), 20);
}

// An earlier failed attempt makes the next one wait. The script types a password and presses
// Enter, the picture is taken during the wait, and Cancel then ends the popup.
TEST_F(OptionsScreensRender, PasswordPopupShowsDotsAndWaitsDisabled) {
    fake.password().password = "secret";
    // The failure is stamped with the fake clock's time, so the wait counts from the moment at
    // which the popup opens.
    app.passwordAttempts().Failed(fake.clock().Now());
    CPasswordDlg popup(backend, app);
    QImage image = Render(popup, "password-wait.png",
                          ScriptBuilder().Type(PasswordDlg::kPasswordField, "wrong").Enter(),
                          ScriptBuilder().Cancel());
    // The popup sits 120 pixels down: its title, then the masked field.
    EXPECT_GT(PixelsWhere(image, QRect(30, 122, 180, 18), IsDark), 30);
    // While the check waits OK's caption is grey, Cancel's stays dark.
    EXPECT_EQ(PixelsWhere(image, QRect(12, 188, 64, 18), IsDark), 0);
    // Shows that the zero count for OK means a greyed caption and not a row of buttons that was
    // not drawn: the same dark test finds pixels on Cancel.
    EXPECT_GT(PixelsWhere(image, QRect(164, 188, 64, 18), IsDark), 10);
    // Cancel has to work during the wait, or the user would be held in the popup until it was
    // over.
    EXPECT_TRUE(popup.HasEnded());
    // No check reached the platform: the password typed during the wait was held back, not
    // compared and refused.
    EXPECT_EQ(fake.password().checks, 0);
}

} // namespace
} // namespace tb::testing
