// The lock screen: ticking "Locking" locks at once; unticking it takes the device password.
#include "options/CSecurityDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "options/OptionsScreenFixture.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/SecurityDlgIds.h"

namespace tb::testing {
namespace {

using namespace SecurityDlg;
using ::testing::ElementsAre;

// Each test starts with a device password set and the lock off.
class CSecurityDlgTest : public OptionsScreenFixture {
  protected:
    void SetUp() override {
        OptionsScreenFixture::SetUp();
        fake.password().password = "secret";
    }
    // Looks at the lock bit alone, so other bits in the flags do not disturb the answer.
    bool LockOn() { return (app.settings().securityFlags & kSecurityLockOn) != 0; }
};

// Ticking the box needs no password. The explanation comes only when OK is given with the lock on,
// hence the one message to answer at the end.
TEST_F(CSecurityDlgTest, TickingLocksWithoutAPasswordAndOkExplains) {
    RunScreen<CSecurityDlg>(ScriptBuilder()
                                .Expect(kLockBox, {{"checked", false}, {"text", "Locking"}})
                                .Check(kLockBox, true)
                                .Enter()
                                .AnswerOk());
    EXPECT_TRUE(LockOn());
    EXPECT_TRUE(app.locked());
    EXPECT_THAT(Messages(), ElementsAre(LoadString(kLockOnText)));
    // The lock screen alone was opened, and no password was checked, so ticking never brought up
    // the password popup.
    EXPECT_THAT(Opened(), ElementsAre(kDialog));
    EXPECT_EQ(fake.password().checks, 0);
}

// Runs through a wrong password, a cancelled popup and then the right one. Only the last may clear
// the lock.
TEST_F(CSecurityDlgTest, UntickingTakesTheRightPasswordElseTheLockStays) {
    app.settings().securityFlags = kSecurityLockOn | 0x100; // other bits stay
    // After the wrong password and again after the cancelled popup the box must be ticked once
    // more, or the screen would show a lock state that is not the real one. OK then gives the lock
    // explanation, as the lock is still on.
    RunScreen<CSecurityDlg>(ScriptBuilder()
                                .Expect(kLockBox, {{"checked", true}})
                                .Check(kLockBox, false)
                                .On(PasswordDlg::kDialog)
                                .Type(PasswordDlg::kPasswordField, "wrong")
                                .Enter()
                                .AnswerOk()
                                .On(kDialog)
                                .Expect(kLockBox, {{"checked", true}})
                                .Check(kLockBox, false)
                                .On(PasswordDlg::kDialog)
                                .Cancel()
                                .On(kDialog)
                                .Expect(kLockBox, {{"checked", true}})
                                .Enter()
                                .AnswerOk());
    // Two failed attempts leave the whole flag word untouched, bit 0x100 included.
    EXPECT_EQ(app.settings().securityFlags, kSecurityLockOn | 0x100);
    EXPECT_TRUE(app.locked());

    fake.clock().Set(fake.clock().Now() + 60);
    // With the right password the box stays unticked, and OK closes the screen with no message to
    // answer.
    RunScreen<CSecurityDlg>(ScriptBuilder()
                                .Check(kLockBox, false)
                                .On(PasswordDlg::kDialog)
                                .Type(PasswordDlg::kPasswordField, "secret")
                                .Enter()
                                .On(kDialog)
                                .Expect(kLockBox, {{"checked", false}})
                                .Enter());
    // Only the lock bit was removed. Had the whole word been cleared, 0x100 would be gone as well.
    EXPECT_EQ(app.settings().securityFlags, 0x100u);
    EXPECT_FALSE(app.locked());
    // Only the first OK, with the lock on, explained it.
    EXPECT_THAT(Messages(),
                ElementsAre(LoadString(PasswordDlg::kIncorrectPassword), LoadString(kLockOnText)));
}

} // namespace
} // namespace tb::testing
