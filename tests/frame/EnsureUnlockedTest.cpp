// The lock of private screens and its password popup.
#include "frame/EnsureUnlocked.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "resources/ids/PasswordDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using namespace PasswordDlg;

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
        std::size_t messages;
    } cases[] = {
        {ScriptBuilder().Type(kPasswordField, "wrong").Enter().AnswerOk(), false, 1},
        {ScriptBuilder().Type(kPasswordField, "secret").Click(kControlCancel), false, 1},
        {ScriptBuilder().Type(kPasswordField, "secret").Click(kControlOk), true, 1},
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

} // namespace
} // namespace tb::testing
