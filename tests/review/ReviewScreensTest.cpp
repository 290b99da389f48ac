// The main screen's Edit and History buttons with the review screens handed in: each asks for the
// device password while the lock is on, then opens its screen on the first account.
#include "review/ReviewScreens.h"

#include <gmock/gmock.h>

#include "entry/CMainDlg.h"
#include "resources/ids/EditListDlgIds.h"
#include "resources/ids/HistoryDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// Plays scripted user sessions against the main dialog and checks which dialogs were opened and in
// what order. The base fixture's SetUp has to run first, because the accounts are added to the
// ledger it prepares. Run plays one script against a new main dialog, and the test then compares
// the recorded openings.
class ReviewScreensTest : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.AddAccount("Home", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
        ledger.AddAccount("Work", {.created = Date(2004, 1, 10), .defaultMode = "Cash"});
        AddReviewScreens(commands);
    }

    // The script has to be loaded before DoModal, which runs the session until the dialog closes.
    // Steps left unplayed at that point fail the Finished check.
    void Run(const ScriptBuilder& script) {
        ui.Script(script);
        CMainDlg main(ui, app, commands);
        main.DoModal();
        EXPECT_TRUE(ui.player().Finished());
    }

    // Filled by AddReviewScreens alone; with that set the first test expects Totals to stay
    // disabled.
    ScreenCommands commands;
};

TEST_F(ReviewScreensTest, TheButtonsOpenTheEditListAndHistoryOnTheFirstAccount) {
    Run(ScriptBuilder()
            .On(MainDlg::kDialog)
            .Expect(MainDlg::kEditButton, {{"enabled", true}})
            .Expect(MainDlg::kHistoryButton, {{"enabled", true}})
            .Expect(MainDlg::kTotalsButton, {{"enabled", false}})
            .Click(MainDlg::kEditButton)
            .On(EditListDlg::kDialog)
            .Expect(EditListDlg::kAccountList, {{"selection", 0}})
            .Enter()
            .On(MainDlg::kDialog)
            .Click(MainDlg::kHistoryButton)
            .On(HistoryDlg::kDialog)
            .Expect(HistoryDlg::kAccountList, {{"selection", 0}})
            .Enter()
            .On(MainDlg::kDialog)
            .Close());
    // A dialog is listed once per opening, so the main dialog appears once although the script
    // returns to it twice.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, EditListDlg::kDialog, HistoryDlg::kDialog));
}

TEST_F(ReviewScreensTest, TheLockKeepsThemClosedWithoutThePassword) {
    fake.password().password = "secret";
    // Or-ing the bit in leaves the other security flags as they were.
    app.settings().securityFlags |= kSecurityLockOn;
    Run(ScriptBuilder()
            .On(MainDlg::kDialog)
            .Click(MainDlg::kEditButton)
            .On(PasswordDlg::kDialog)
            .Click(kControlCancel)
            .On(MainDlg::kDialog)
            .Click(MainDlg::kHistoryButton)
            .On(PasswordDlg::kDialog)
            .Type(PasswordDlg::kPasswordField, "secret")
            .Click(kControlOk)
            .On(HistoryDlg::kDialog)
            .Enter()
            .On(MainDlg::kDialog)
            .Close());
    // Two prompts in a row with no edit list between them show that cancelling stopped Edit, and
    // that History asks again.
    EXPECT_THAT(Opened(), ElementsAre(MainDlg::kDialog, PasswordDlg::kDialog, PasswordDlg::kDialog,
                                      HistoryDlg::kDialog));
}

} // namespace
} // namespace tb::testing
