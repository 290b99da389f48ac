// Every screen that writes, when the disk refuses the write: the ledger's reason is shown, the
// screen stays open as it was, and the ledger keeps what it held.
#include <gmock/gmock.h>

#include "MainScreenFixture.h"
#include "entry/CAccountDlg.h"
#include "entry/CListEditDlg.h"
#include "entry/CModeDlg.h"
#include "entry/CTypeDlg.h"
#include "entry/ListDeletion.h"
#include "frame/CQuickPopupDlg.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/ModeDlgIds.h"
#include "resources/ids/QuickPopupDlgIds.h"
#include "resources/ids/TypeDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Plays scripted screens against a ledger whose writes have been made to fail, and checks that
// neither the screen nor the ledger loses anything. SetUp stores two accounts and one operation
// while writing still works, then turns the failure on. Each test notes the message count, plays a
// script that tries to write, and compares the new message, the fields on screen and the ledger's
// contents. Messages and ledger last for a whole test, so each case in a loop relies on the
// earlier ones having changed nothing.
class RefusedWritesTest : public MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        home = ledger.AddAccount("Home");
        savings = ledger.AddAccount("Savings");
        OperationRecord op = LedgerBuilder::Expense(home, 12, Date(2004, 3, 1));
        op.modeKey = ledger.KeyOf(kModeTable, "Cash");
        op.typeKey = ledger.KeyOf(kExpenseTypeTable, "Car");
        ledger.Add(op);
        // Has to come last, because the accounts and the operation above are ledger writes
        // themselves.
        FailLedgerWrites();
    }

    // The one message shown since `before` messages: the ledger's reason, not a success.
    void ExpectTheLedgerRefused(std::size_t before) {
        const std::vector<std::string> messages = Messages();
        // A wrong count leaves this helper at once, so back() is never called on an empty list.
        // The calling test still goes on.
        ASSERT_THAT(messages, SizeIs(before + 1));
        // The reason is recognised by the ledger's path inside it, so the wording around the path
        // is free to change.
        EXPECT_NE(messages.back().find(app.ledger().Path()), std::string::npos) << messages.back();
    }

    std::uint32_t home = 0, savings = 0;
};

TEST_F(RefusedWritesTest, NameScreensStayOpenWithTheLedgersReason) {
    struct Case {
        const char* name;
        std::function<int()> run; // the screen's result
    } cases[] = {
        {"account",
         [this] {
             // OK is pressed, the refusal is dismissed, and the field is then read again: a screen
             // that had closed or gone back to "Home" would fail here. Close then ends DoModal
             // with the cancel result the loop expects.
             ui.Script(ScriptBuilder()
                           .Type(AccountDlg::kNameField, "Renamed")
                           .Click(kControlOk)
                           .AnswerOk()
                           .Expect(AccountDlg::kNameField, {{"text", "Renamed"}})
                           .Close());
             return CAccountDlg(ui, app, home).DoModal();
         }},
        {"mode",
         [this] {
             ui.Script(ScriptBuilder()
                           .Type(ModeDlg::kNameField, "Renamed")
                           .Click(kControlOk)
                           .AnswerOk()
                           .Expect(ModeDlg::kNameField, {{"text", "Renamed"}})
                           .Close());
             return CModeDlg(ui, app, ledger.KeyOf(kModeTable, "Cash")).DoModal();
         }},
        {"type",
         [this] {
             ui.Script(ScriptBuilder()
                           .Type(TypeDlg::kNameField, "Renamed")
                           .Click(kControlOk)
                           .AnswerOk()
                           .Expect(TypeDlg::kNameField, {{"text", "Renamed"}})
                           .Close());
             return CTypeDlg(ui, app, false, TypeForm::Set, ledger.KeyOf(kExpenseTypeTable, "Car"))
                 .DoModal();
         }},
        {"list delete",
         [this] {
             // Two boxes are answered here, the question with Yes and the refusal with OK. The
             // loop still asks for one new message, so the question must not be counted by
             // Messages().
             ui.Script(ScriptBuilder()
                           .Select(ListEditDlg::kNameList, "Home")
                           .Click(ListEditDlg::kDeleteButton)
                           .AnswerYes()
                           .AnswerOk()
                           .Expect(ListEditDlg::kNameList, {{"items", {"Home", "Savings"}}})
                           .Close());
             return CListEditDlg(ui, app, ListKind::Accounts).DoModal();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Messages().size();
        EXPECT_EQ(c.run(), kResultCancel);
        EXPECT_TRUE(ui.player().Finished());
        ExpectTheLedgerRefused(before);
        EXPECT_THAT(RecordNames(app, kAccountTable), ElementsAre("Home", "Savings"));
        EXPECT_THAT(RecordNames(app, kModeTable), ::testing::Contains("Cash"));
        EXPECT_THAT(RecordNames(app, kExpenseTypeTable), ::testing::Contains("Car"));
        // The operation belongs to "Home", so a refused deletion has to leave both the account and
        // its operation.
        EXPECT_EQ(app.counts().operations, 1u);
    }
}

TEST_F(RefusedWritesTest, TheMainScreenKeepsTheFormAndStoresNoHalf) {
    for (const char* kind : {"Expense", "Transfer"}) {
        SCOPED_TRACE(kind);
        const std::size_t before = Messages().size();
        ScriptBuilder script;
        script.Select(MainDlg::kKindList, kind)
            .Type(MainDlg::kAmountField, "5")
            .Select(MainDlg::kTypeList, "Car")
            .Click(MainDlg::kOkButton);
        // Made a std::string because == between two char pointers would compare addresses. A
        // transfer goes through the quick popup before the refusal appears.
        if (std::string(kind) == "Transfer")
            script.On(QuickPopupDlg::kDialog).Select(QuickPopupDlg::kTypeList, "Rent").Timer(1);
        Run(script.On(MainDlg::kDialog)
                .AnswerOk()
                .Expect(MainDlg::kAmountField, {{"text", "5"}})
                .Expect(MainDlg::kKindList, {{"text", kind}})
                .Close()
                .AnswerNo());
        ExpectTheLedgerRefused(before);
        // The one operation comes from SetUp. A transfer is stored as two operations, so a count
        // of 2 would mean that one half had stayed behind.
        EXPECT_EQ(app.counts().operations, 1u);
    }
}

} // namespace
} // namespace tb::testing
