// The lock of private screens and its password popup.
#include "frame/EnsureUnlocked.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/CPasswordDlg.h"
#include "resources/ids/PasswordDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using namespace PasswordDlg;

// The tests shut the lock, script the password popup and check whether EnsureUnlocked opens it
// again. The fake password counts the checks made, and the fake clock moves only when a test sets
// it, so waiting times are exact. Failed attempts are kept in the app and not in the popup, so a
// failure in one call delays the check in the next one.
class EnsureUnlockedTest : public LedgerScreenTest {};

TEST_F(EnsureUnlockedTest, OpenLockAsksNothing) {
    EXPECT_TRUE(EnsureUnlocked(app, ui));
    EXPECT_TRUE(ui.log().empty());
}

TEST_F(EnsureUnlockedTest, OnlyTheDevicePasswordOpensTheLock) {
    fake.password().password = "secret";
    struct Case {
        std::string script;
        bool unlocked;
        // The message count is a running total of the log, which is not emptied between cases.
        // Only the first case adds a message; the cancelled and the successful one leave it at 1.
        std::size_t messages;
    } cases[] = {
        {ScriptBuilder().Type(kPasswordField, "wrong").Enter().AnswerOk(), false, 1},
        {ScriptBuilder().Type(kPasswordField, "secret").Click(kControlCancel), false, 1},
        // The wrong password above makes this check wait for its timer.
        {ScriptBuilder().Type(kPasswordField, "secret").Click(kControlOk).Timer(kWaitTimer), true,
         1},
    };
    for (const Case& c : cases) {
        app.SetLocked(true);
        ui.Script(c.script);
        EXPECT_EQ(EnsureUnlocked(app, ui), c.unlocked) << c.script;
        EXPECT_EQ(app.locked(), !c.unlocked);
        EXPECT_EQ(ui.Events("message").size(), c.messages);
    }
    EXPECT_EQ(ui.Events("message").front()["text"], "Incorrect Password!");
    EXPECT_EQ(ui.Events("open").front()["caption"], "Please enter your password");
}

// Each pass fails once more without moving the clock, so the waits double from 1000 to 8000
// milliseconds. The first pass has no wait, which is why five attempts give four values.
TEST_F(EnsureUnlockedTest, EachWrongPasswordMakesTheNextCheckWaitLonger) {
    fake.password().password = "secret";
    app.SetLocked(true);
    // Wrong passwords given at one moment: the first is checked at once, each later one only when
    // its wait (1, 2, 4, 8 seconds) has run out.
    std::vector<int> waits;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int checksBefore = fake.password().checks;
        ui.Script(ScriptBuilder().Type(kPasswordField, "wrong").Enter());
        if (attempt > 0) {
            ui.Then(kDialog, [&](Dialog& popup) {
                waits.push_back(popup.TimerPeriod(kWaitTimer));
                EXPECT_EQ(fake.password().checks, checksBefore); // not checked yet
                EXPECT_FALSE(popup.IsEnabled(kPasswordField));
                EXPECT_FALSE(popup.IsEnabled(kControlOk));
            });
            // The extra Enter comes while the field and OK are disabled and must do nothing. The
            // timer step then lets the single pending check run.
            ui.Script(ScriptBuilder().Enter().Timer(kWaitTimer));
        }
        ui.Script(ScriptBuilder().AnswerOk());
        EXPECT_FALSE(EnsureUnlocked(app, ui));
        EXPECT_EQ(fake.password().checks, checksBefore + 1); // Enter while waiting adds none
    }
    EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000, 8000}));

    // Once the wait has passed on the clock, the right password is checked at once and ends the
    // series.
    fake.clock().Set(fake.clock().Now() + 16);
    ui.Script(ScriptBuilder().Type(kPasswordField, "secret").Enter());
    EXPECT_TRUE(EnsureUnlocked(app, ui));
    EXPECT_EQ(app.passwordAttempts().failures(), 0);
}

TEST_F(EnsureUnlockedTest, CancelWhileWaitingChecksNothing) {
    fake.password().password = "secret";
    app.SetLocked(true);
    // One failure is recorded directly, so the popup has to wait before its first check. The right
    // password is typed, so a check made in spite of Cancel would open the lock.
    app.passwordAttempts().Failed(fake.clock().Now());
    ui.Script(ScriptBuilder().Type(kPasswordField, "secret").Enter().Cancel());
    EXPECT_FALSE(EnsureUnlocked(app, ui));
    EXPECT_EQ(fake.password().checks, 0);
    EXPECT_TRUE(app.locked());
}

TEST_F(EnsureUnlockedTest, TheTypedPasswordLeavesTheFieldAndNeverTheLog) {
    fake.password().password = "hunter2";
    app.SetLocked(true);
    // The popup is created here and not through EnsureUnlocked, so that its field can still be
    // read after it closes.
    CPasswordDlg wrong(ui, app);
    ui.Script(ScriptBuilder().Type(kPasswordField, "letmein42").Dump().Enter().AnswerOk());
    wrong.DoModal();
    EXPECT_EQ(wrong.Text(kPasswordField), "");
    // One second is the wait after a single failure; without this step the next Enter would start
    // the wait timer.
    fake.clock().Set(fake.clock().Now() + 1);
    ui.Script(ScriptBuilder().Type(kPasswordField, "hunter2").Dump().Enter());
    EXPECT_TRUE(EnsureUnlocked(app, ui));
    std::string log;
    for (const LogEvent& event : ui.log())
        log += event.dump();
    // This makes the two checks below meaningful: the dumps did include the field, but with its
    // content masked.
    EXPECT_THAT(log, ::testing::HasSubstr("(hidden)"));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("hunter2")));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("letmein42")));
}

} // namespace
} // namespace tb::testing
