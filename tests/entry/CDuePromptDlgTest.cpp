// The due prompt: its text, OK keeps and Delete drops, also inside the maintenance pass.
#include "entry/CDuePromptDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "ledger/Maintenance.h"
#include "resources/ids/DuePromptDlgIds.h"

namespace tb::testing {
namespace {

// Checks the prompt shown for a due operation, first by calling Keep directly and then through
// RunMaintenance, which receives the prompt by pointer. Keep returns true to keep the operation
// and false to drop it.
class CDuePromptDlgTest : public MainScreenFixture {};

// One script serves four Keep calls, each opening the prompt anew. Delete carries the id
// kControlCancel, yet the Cancel step, which stands for Escape or closing the window, must keep
// the operation.
TEST_F(CDuePromptDlgTest, OnlyTheDeleteButtonDrops) {
    CDuePromptDlg prompt(ui, fake.platform());
    ui.Script(ScriptBuilder()
                  .On(DuePromptDlg::kDialog)
                  .Expect(DuePromptDlg::kDueText, {{"text", "first"}})
                  .Click(kControlOk)
                  .Expect(DuePromptDlg::kDueText, {{"text", "second"}})
                  .Click(kControlCancel) // Delete
                  .Enter()
                  .Cancel()); // Escape or closing the window
    EXPECT_TRUE(prompt.Keep("first"));
    EXPECT_FALSE(prompt.Keep("second"));
    EXPECT_TRUE(prompt.Keep("third"));
    EXPECT_TRUE(prompt.Keep("fourth"));
    EXPECT_EQ(prompt.caption(), "Operation expired");
}

TEST_F(CDuePromptDlgTest, MaintenanceAsksForDueOperationsOfAlertAccountsAndDropsDeletedOnes) {
    // The alert flag on the account is what makes maintenance ask about its due operations.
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
    ASSERT_TRUE(app.AddOperation(due));
    // The text is checked on its own first, so a mismatch in the dialog later points to the screen
    // and not to the formatting.
    const std::string text = DuePromptText(
        app.tables(), MaintenanceContext{app.Terms(), app.Now(), app.regional()}, due);
    EXPECT_EQ(text, "Main : Cash Car\n12.50 1/3/04\nfuel");

    CDuePromptDlg prompt(ui, fake.platform());
    ui.Script(ScriptBuilder()
                  .On(DuePromptDlg::kDialog)
                  .Expect(DuePromptDlg::kDueText, {{"text", "Main : Cash Car\n12.50 1/3/04\nfuel"}})
                  .Click(kControlCancel));
    ASSERT_TRUE(app.RunMaintenance(0, &prompt));
    // The Delete answer travelled back through Keep, and maintenance removed the operation.
    EXPECT_EQ(app.counts().operations, 0u);
    ExpectSoundLedger();
}

} // namespace
} // namespace tb::testing
