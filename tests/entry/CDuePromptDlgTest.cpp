// The due prompt: its text, OK keeps and Delete drops, also inside the maintenance pass.
#include "entry/CDuePromptDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "ledger/Maintenance.h"

namespace tb::testing {
namespace {

class CDuePromptDlgTest : public MainScreenFixture {};

TEST_F(CDuePromptDlgTest, OkKeepsDeleteAndCancelDrop) {
    CDuePromptDlg prompt(ui, fake.platform());
    ui.Script(R"js({"dialog": 302, "do": "expect", "id": 1432, "text": "first"}
{"do": "click", "id": 4}
{"dialog": 302, "do": "expect", "id": 1432, "text": "second"}
{"do": "click", "id": 1210}
{"do": "enter"}
{"do": "cancel"}
)js");
    EXPECT_TRUE(prompt.Keep("first"));
    EXPECT_FALSE(prompt.Keep("second"));
    EXPECT_TRUE(prompt.Keep("third"));
    EXPECT_FALSE(prompt.Keep("fourth"));
    EXPECT_EQ(prompt.caption(), "Operation expired");
}

TEST_F(CDuePromptDlgTest, MaintenanceAsksForDueOperationsOfAlertAccountsAndDropsDeletedOnes) {
    std::uint32_t account = ledger.AddAccount("Main", {.created = Date(2004, 1, 10),
                                                       .optionFlags = kAccountOperationAlert,
                                                       .defaultMode = "Cash"});
    OperationRecord due{};
    due.accountKey = account;
    due.amount = 12.5f;
    due.modeKey = ledger.KeyOf(kModeTable, "Cash");
    due.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
    due.date = Date(2004, 3, 1);
    StoreText(due.memo, "fuel");
    ASSERT_NE(app.AddOperation(due), 0u);
    const std::string text = DuePromptText(app, due);
    EXPECT_EQ(text, "Main : Cash Car\n12.50 1/3/04\nfuel");

    CDuePromptDlg prompt(ui, fake.platform());
    ui.Script(
        R"js({"dialog": 302, "do": "expect", "id": 1432, "text": "Main : Cash Car\n12.50 1/3/04\nfuel"}
{"do": "click", "id": 1210}
)js");
    app.RunMaintenance(0, &prompt);
    EXPECT_EQ(app.counts().operations, 0u);
    ExpectSoundLedger();
}

} // namespace
} // namespace tb::testing
