// The lock of private screens and its password popup.
#include "entry/EnsureUnlocked.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"

namespace tb::testing {
namespace {

class EnsureUnlockedTest : public MainScreenFixture {};

TEST_F(EnsureUnlockedTest, OpenLockAsksNothing) {
    EXPECT_TRUE(EnsureUnlocked(app, ui));
    // An empty log means that no popup was even opened.
    EXPECT_TRUE(ui.log().empty());
}

TEST_F(EnsureUnlockedTest, OnlyTheDevicePasswordOpensTheLock) {
    fake.password().password = "secret";
    // The right password alone is not enough: in the second case it is typed, but the popup is
    // left by another button and the lock stays. The message counts run over all cases, as the log
    // is not cleared between them, so the single message comes from the wrong password in the
    // first.
    struct Case {
        const char* script;
        bool unlocked;
        std::size_t messages;
    } cases[] = {
        {R"js({"do": "type", "id": 1426, "text": "wrong"}
{"do": "enter"}
{"answer": "ok"})js",
         false, 1},
        {R"js({"do": "type", "id": 1426, "text": "secret"}
{"do": "click", "id": 1210})js",
         false, 1},
        {R"js({"do": "type", "id": 1426, "text": "secret"}
{"do": "click", "id": 4})js",
         true, 1},
    };
    for (const Case& c : cases) {
        // Locks again for each case, since an open lock would return at once without playing the
        // script.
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
