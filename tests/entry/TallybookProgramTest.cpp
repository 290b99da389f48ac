// The whole program on the scripted backend: first run, second run, help file installed.
#include "entry/TallybookProgram.h"

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/StartUp.h"
#include "platform/ScriptedBackend.h"
#include "support/FakePlatform.h"

namespace tb::testing {
namespace {

TEST(TallybookProgram, FirstRunCreatesLedgerAndAccountThenASecondRunOpensTheMainScreen) {
    FakePlatform fake;
    const std::string ledger = fake.platform().folders.documents + "/TallyBase.tbk";
    {
        ScriptedBackend ui(fake.inputPanel());
        ui.Script(R"({"dialog": 332, "do": "enter"}
{"file": ")" + ledger + R"("}
{"answer": "ok"}
{"dialog": 133, "do": "expect", "id": 1210, "visible": false}
{"dialog": 133, "do": "type", "id": 1027, "text": "Current"}
{"dialog": 133, "do": "type", "id": 1028, "text": "250"}
{"dialog": 133, "do": "enter"}
{"dialog": 102, "do": "expect", "id": 1001, "text": "Current"}
{"dialog": 102, "do": "enter"}
)");
        EXPECT_EQ(RunTallybook(ui, fake.platform()), 0);
        EXPECT_TRUE(ui.player().Finished());
        ASSERT_EQ(ui.Events("message").size(), 1u);
        EXPECT_EQ(ui.Events("message")[0]["text"],
                  "Before using TALLYBOOK, you have to create an account.");
    }
    EXPECT_EQ(fake.registry().ReadString(kAppRegistryKey, kDataFileValue), ledger);
    EXPECT_FALSE(fake.files().Exists(WorkingCopyPath(fake.platform().folders.program, ledger)));
    EXPECT_TRUE(fake.files().Exists(fake.platform().folders.program + "/Tallybook.htm"));
    {
        CTallyApp app(fake.platform());
        ASSERT_TRUE(app.OpenLedger(ledger));
        EXPECT_EQ(app.counts().accounts, 1u);
        EXPECT_EQ(app.counts().modes, 4u);
        EXPECT_EQ(app.counts().expenseTypes, 16u);
        EXPECT_EQ(app.counts().incomeTypes, 6u);
        EXPECT_EQ(app.counts().currencies, 24u);
        EXPECT_TRUE(CheckLedger(app.ledger()).empty());
    }
    ScriptedBackend second(fake.inputPanel());
    second.Script(R"({"dialog": 102, "do": "enter"})");
    EXPECT_EQ(RunTallybook(second, fake.platform()), 0);
    auto opened = second.Events("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["dialog"], 102);
}

} // namespace
} // namespace tb::testing
