// The settings screens from the main screen's "Options" menu: each behind the lock, and each
// change taking effect where it is used (alerts, fees, effective dates, history, the lock).
#include "options/OptionsScreens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ledger/Balances.h"
#include "options/OptionsScreenFixture.h"
#include "resources/Menu142.h"
#include "resources/ids/BankFeesDlgIds.h"
#include "resources/ids/CurrencyRatesDlgIds.h"
#include "resources/ids/DelayedPaymentDlgIds.h"
#include "resources/ids/HistoryLengthDlgIds.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/PersonalizeDlgIds.h"
#include "resources/ids/SecurityDlgIds.h"
#include "resources/ids/TypeKindDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// A menu command and the dialog it has to open.
struct MenuScreen {
    int command;
    int dialog;
};
// The security screen is left out because it has a condition of its own, a password on the device,
// and is tested apart.
constexpr MenuScreen kLockedScreens[] = {
    {kCmdPersonalizeAccounts, PersonalizeDlg::kDialog},
    {kCmdDelayedPayment, DelayedPaymentDlg::kDialog},
    {kCmdCurrencyConversion, CurrencyRatesDlg::kDialog},
    {kCmdBankingFees, BankFeesDlg::kDialog},
    {kCmdHistoryLength, HistoryLengthDlg::kDialog},
};

// Drives whole runs of the main screen, so that a setting made in one screen is seen at work where
// it is used.
class OptionsScreensTest : public OptionsScreenFixture {
  protected:
    void SetUp() override {
        OptionsScreenFixture::SetUp();
        current = ledger.AddAccount("Current");
    }

    // An expense of `amount` on the first account with type Car and `mode`, through the form.
    static ScriptBuilder& Expense(ScriptBuilder& script, const std::string& amount,
                                  const char* mode) {
        // Names the main screen first, so that it can follow directly on another screen's OK. It
        // stops at the OK click: a caller who expects a message must answer it next, before adding
        // further steps.
        return script.On(MainDlg::kDialog)
            .Select(MainDlg::kModeList, mode)
            .Type(MainDlg::kAmountField, amount)
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton);
    }

    std::uint32_t current = 0;
};

// Runs the same menu commands twice, first with the lock off and then with it on.
TEST_F(OptionsScreensTest, MenuOpensEachSettingsScreenOnlyPastTheLock) {
    ScriptBuilder open;
    for (const MenuScreen& screen : kLockedScreens)
        open.On(MainDlg::kDialog).Menu(screen.command).On(screen.dialog).Cancel();
    RunMain(open.On(MainDlg::kDialog).Close());
    // RunMain keeps the screen in the fixture, so the menu can still be asked after the run has
    // ended.
    for (const MenuScreen& screen : kLockedScreens)
        EXPECT_TRUE(main->IsMenuCommandEnabled(screen.command)) << screen.command;

    fake.password().password = "secret";
    app.settings().securityFlags = kSecurityLockOn;
    ScriptBuilder refused;
    // The popup is cancelled each time, so the settings screen behind it must not open.
    for (const MenuScreen& screen : kLockedScreens)
        refused.On(MainDlg::kDialog).Menu(screen.command).On(PasswordDlg::kDialog).Cancel();
    RunMain(refused.On(MainDlg::kDialog).Close());
    // The first run opened each screen, the second only the password popup each time.
    std::vector<int> expected{MainDlg::kDialog};
    for (const MenuScreen& screen : kLockedScreens)
        expected.push_back(screen.dialog);
    expected.push_back(MainDlg::kDialog);
    // The list of opened dialogs goes on over both runs: the main screen and five settings
    // screens, then the main screen and five password popups, twelve in all.
    expected.insert(expected.end(), std::size(kLockedScreens), PasswordDlg::kDialog);
    const std::vector<int> opened = Opened();
    EXPECT_EQ(opened, expected);
}

// Without a device password the command only gives a message. Once one is set, the same command
// opens the screen.
TEST_F(OptionsScreensTest, SecurityOpensOnlyOnADeviceWithAPassword) {
    RunMain(ScriptBuilder().Menu(kCmdSecurity).AnswerOk().Close());
    EXPECT_THAT(Messages(), ElementsAre(LoadString(MainDlg::kNoPasswordText)));
    fake.password().password = "secret";
    RunMain(ScriptBuilder()
                .Menu(kCmdSecurity)
                .On(SecurityDlg::kDialog)
                .Enter()
                .On(MainDlg::kDialog)
                .Close());
    EXPECT_EQ(Opened().back(), SecurityDlg::kDialog);
}

// The limit of 500 has the default minus sign, so it stands for a balance of -500. The first
// expense leads to -400 and says nothing, the second to -550 and gives the warning.
TEST_F(OptionsScreensTest, OverdraftAlertSetHereWarnsOnTheNextExpenseThatCrossesIt) {
    // A named builder, because Expense adds to it by reference over several statements.
    ScriptBuilder script;
    script.Menu(kCmdPersonalizeAccounts)
        .On(PersonalizeDlg::kDialog)
        .Check(PersonalizeDlg::kOverdraftAlertBox, true)
        .Type(PersonalizeDlg::kLimitField, "500")
        .Enter();
    Expense(script, "400", "Cash");
    Expense(script, "150", "Cash").AnswerOk().On(MainDlg::kDialog).Close();
    RunMain(script);
    EXPECT_THAT(Messages(), ElementsAre(LoadString(MainDlg::kLimitPassedText)));
    // The warning does not hold the expense back: 400 and 150 are both recorded, which gives -550.
    EXPECT_EQ(Balance(app.tables(), app.Terms(), app.Now(), current, EndOfDay(app.Now())), -550);
}

// The rule is set for Cheque alone. The Cash payment must draw no fee, and the Cheque payment one
// of 0.50.
TEST_F(OptionsScreensTest, FeeRuleSetHereChargesTheNextPaymentWithItsMode) {
    ScriptBuilder script;
    script.Menu(kCmdBankingFees)
        .On(BankFeesDlg::kDialog)
        .Select(BankFeesDlg::kModeList, "Cheque")
        .Type(BankFeesDlg::kFixedFeeField, "0.50")
        .Enter();
    Expense(script, "20", "Cash");
    Expense(script, "30", "Cheque").On(MainDlg::kDialog).Close();
    RunMain(script);
    const auto operations = ledger.Operations();
    // The two payments and a single fee make three operations. A fee on the Cash payment would
    // make it four.
    ASSERT_EQ(operations.size(), 3u);
    EXPECT_EQ(operations[2].op.amount, 0.5f);
    // The fee is recorded as an operation of its own, after its payment and with the same mode,
    // under the type "Banking fees".
    EXPECT_EQ(operations[2].op.modeKey, ModeKey("Cheque"));
    EXPECT_EQ(operations[2].op.typeKey, ledger.KeyOf(kExpenseTypeTable, "Banking fees"));
}

// The payment is recorded before the debit rule is set, and must still move to the new date.
TEST_F(OptionsScreensTest, LastDayDebitMovesAPaymentToTheEndOfTheMonth) {
    OperationRecord paid = LedgerBuilder::Expense(current, 80, Date(2004, 3, 3));
    paid.modeKey = ModeKey("Credit Card");
    const std::uint32_t key = ledger.Add(paid);
    // Works the balance out anew at each call, so the calls after the run see the changed mode.
    auto balanceAt = [&](LedgerDate instant) {
        return Balance(app.tables(), app.Terms(), app.Now(), current, instant);
    };
    // With no debit day the payment counts from its own date, 3 March.
    EXPECT_EQ(balanceAt(EndOfDay(Date(2004, 3, 5))), -80);
    RunMain(ScriptBuilder()
                .Menu(kCmdDelayedPayment)
                .On(DelayedPaymentDlg::kDialog)
                .Select(DelayedPaymentDlg::kModeList, "Credit Card")
                .Select(DelayedPaymentDlg::kDayList, "Last day")
                .Enter()
                .On(MainDlg::kDialog)
                .Close());
    EXPECT_EQ(app.EffectiveDate(ledger.Get(key)), Date(2004, 3, 31));
    // The 80 is absent through 30 March and comes off on the 31st, so the two checks pin the move
    // to the exact day.
    EXPECT_EQ(balanceAt(EndOfDay(Date(2004, 3, 30))), 0);
    EXPECT_EQ(balanceAt(EndOfDay(Date(2004, 3, 31))), -80);
}

// The same date is picked twice. With 3 months of history the start is 1 December 2003 and 15
// October is refused, while with 6 months it is 1 September and the date is taken.
TEST_F(OptionsScreensTest, LongerHistoryLetsTheFormTakeOlderDates) {
    // Takes the account's creation date of January 2004 out of play, so that the history length
    // alone decides.
    ledger.ChangeAccount(current, [](AccountRecord& account) { account.creationDate = 0; });
    RunMain(ScriptBuilder()
                .PickDate(MainDlg::kDatePicker, "2003-10-15")
                .AnswerOk()
                .Menu(kCmdHistoryLength)
                .On(HistoryLengthDlg::kDialog)
                .Select(HistoryLengthDlg::kMonthsList, "6 month(s)")
                .Enter()
                .On(MainDlg::kDialog)
                .PickDate(MainDlg::kDatePicker, "2003-10-15")
                .Expect(MainDlg::kDatePicker, {{"date", "2003-10-15T00:00:00"}})
                .Close());
    EXPECT_THAT(Messages(), ElementsAre(LoadString(kFormerDateText)));
    EXPECT_EQ(app.settings().historyMonths, 6);
}

// Follows one private screen through three states: open while the lock is off, closed to a wrong
// password, and open again after the right one.
TEST_F(OptionsScreensTest, LockTurnedOnHidesPrivateScreensBehindThePassword) {
    fake.password().password = "secret";
    // A wrong guess needs its message answered and leads back to the main screen. After the right
    // one the popup's wait timer has to fire before the private screen opens.
    RunMain(ScriptBuilder()
                .Menu(kCmdTypes)
                .On(TypeKindDlg::kDialog)
                .Cancel()
                .On(MainDlg::kDialog)
                .Menu(kCmdSecurity)
                .On(SecurityDlg::kDialog)
                .Check(SecurityDlg::kLockBox, true)
                .Enter()
                .AnswerOk()
                .On(MainDlg::kDialog)
                .Menu(kCmdTypes)
                .On(PasswordDlg::kDialog)
                .Type(PasswordDlg::kPasswordField, "guess")
                .Enter()
                .AnswerOk()
                .On(MainDlg::kDialog)
                .Menu(kCmdTypes)
                .On(PasswordDlg::kDialog)
                .Type(PasswordDlg::kPasswordField, "secret")
                .Enter()
                .Timer(PasswordDlg::kWaitTimer)
                .On(TypeKindDlg::kDialog)
                .Cancel()
                .On(MainDlg::kDialog)
                .Close());
    // The password popup appears twice but the types screen only once after it, so the wrong guess
    // did not let it open.
    EXPECT_THAT(Opened(),
                ElementsAre(MainDlg::kDialog, TypeKindDlg::kDialog, SecurityDlg::kDialog,
                            PasswordDlg::kDialog, PasswordDlg::kDialog, TypeKindDlg::kDialog));
    EXPECT_THAT(Messages(), ElementsAre(LoadString(SecurityDlg::kLockOnText),
                                        LoadString(PasswordDlg::kIncorrectPassword)));
    // Giving the password opened the screen once and did not turn the lock setting off.
    EXPECT_EQ(app.settings().securityFlags, kSecurityLockOn);
}

// The main screen has to take up the account's new mode and entry currency when the preferences
// close, without the account being chosen again.
TEST_F(OptionsScreensTest, MainScreenShowsTheNewDefaultsOfTheAccount) {
    RunMain(ScriptBuilder()
                .Expect(MainDlg::kModeList, {{"text", "Cash"}})
                .Menu(kCmdPersonalizeAccounts)
                .On(PersonalizeDlg::kDialog)
                .Select(PersonalizeDlg::kModeList, "Cheque")
                .Select(PersonalizeDlg::kCurrencyList, 1)
                .Enter()
                .On(MainDlg::kDialog)
                .Expect(MainDlg::kModeList, {{"text", "Cheque"}})
                .Expect(MainDlg::kCurrencyList, {{"index", 1}})
                .Close());
}

} // namespace
} // namespace tb::testing
