// The quick popup's three forms: gauge, transfer type picker and message; timers and the lock.
#include "frame/CQuickPopupDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/QuickPopupDlgIds.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace QuickPopupDlg;

// The tests run each form of the popup as a modal dialog against a prepared script. Steps and
// callbacks are queued on the backend first, then DoModal plays them in that order, so a check
// sees the popup as the steps before it left it. The close timer does not run by itself here: the
// script fires it, or closes the popup with Enter. Results such as the chosen key, the caption and
// the remaining timer are read after DoModal returns.
class CQuickPopupDlgTest : public LedgerScreenTest {
  protected:
    std::vector<std::string> Background(Dialog& popup) {
        RecordingSurface surface;
        DialogDriver(popup).PaintBackground(surface);
        return surface.operations();
    }
};

// Choosing a type hides the list, shows the confirmation text and starts the close timer. The
// timer ends the popup with the cancel result, so the choice has to be read from chosenTypeKey and
// not from the result of DoModal.
TEST_F(CQuickPopupDlgTest, PickerTakesTheIncomeTypeAndClosesAfterItsTimer) {
    CQuickPopupDlg picker(ui, app, QuickPopupForm::TransferType);
    ui.Script(ScriptBuilder()
                  .Expect(kTypeList, {{"index", 0}, {"visible", true}})
                  .Expect(kPopupText, {{"visible", false}, {"text", "Operation validated"}})
                  .Select(kTypeList, "Salary")
                  .Expect(kTypeList, {{"visible", false}})
                  .Expect(kPopupText, {{"visible", true}}));
    ui.Then(kDialog,
            [](Dialog& popup) { EXPECT_TRUE(popup.HasTimer(CQuickPopupDlg::kCloseTimer)); });
    ui.Script(ScriptBuilder().Timer(CQuickPopupDlg::kCloseTimer));
    EXPECT_EQ(picker.DoModal(), kResultCancel);
    EXPECT_EQ(picker.chosenTypeKey(), ledger.KeyOf(kIncomeTypeTable, "Salary"));
    EXPECT_EQ(picker.caption(), LoadString(kPickerTitle));
    EXPECT_EQ(picker.ItemText(kTypeList, picker.ItemCount(kTypeList) - 1), LoadString(kModifyText));
    // The picker paints just a separating line, with none of the gauge's texts.
    EXPECT_THAT(Background(picker), ElementsAre("line 0,89 240,89 width 2 color 0,0,0"));
}

// The key returned by the editor callback decides the selection after the refill: the key of Rent
// selects index 3, and 0 leaves nothing selected. The editor must run once, so showing the
// returned type must not start it again.
TEST_F(CQuickPopupDlgTest, PickerModifyOpensTheTypeEditorAndShowsTheTypeItReturns) {
    const std::uint32_t rent = ledger.KeyOf(kIncomeTypeTable, "Rent");
    struct Case {
        std::uint32_t returned;
        int shown;
    } cases[] = {{rent, 3}, {0, kNoSelection}};
    for (const Case& c : cases) {
        int edits = 0;
        CQuickPopupDlg picker(ui, app, QuickPopupForm::TransferType, [&] {
            ++edits;
            return c.returned;
        });
        ui.Script(ScriptBuilder()
                      .Select(kTypeList, LoadString(kModifyText))
                      .Expect(kTypeList, {{"index", c.shown}, {"visible", true}})
                      .Enter());
        picker.DoModal();
        EXPECT_EQ(edits, 1);
        // Closed on no type, the picker gives the first.
        EXPECT_EQ(picker.chosenTypeKey(), c.returned != 0
                                              ? c.returned
                                              : ledger.KeyOf(kIncomeTypeTable, "Authoring Rights"));
    }
}

// The callback returns 0, which would leave the list without a selection if it ran. Index 0 after
// the refused password therefore shows that the editor was skipped. The picker stays usable, and
// choosing Rent still works with the lock shut.
TEST_F(CQuickPopupDlgTest, PickerModifyWithARefusedPasswordStaysOnTheFirstType) {
    fake.password().password = "secret";
    app.SetLocked(true);
    CQuickPopupDlg picker(ui, app, QuickPopupForm::TransferType, [] { return std::uint32_t{0}; });
    ui.Script(ScriptBuilder()
                  .Select(kTypeList, LoadString(kModifyText))
                  .On(PasswordDlg::kDialog)
                  .Type(PasswordDlg::kPasswordField, "nope")
                  .Enter()
                  .AnswerOk()
                  .On(kDialog)
                  .Expect(kTypeList, {{"index", 0}, {"visible", true}})
                  .Select(kTypeList, "Rent")
                  .Timer(CQuickPopupDlg::kCloseTimer));
    picker.DoModal();
    EXPECT_EQ(picker.chosenTypeKey(), ledger.KeyOf(kIncomeTypeTable, "Rent"));
    EXPECT_TRUE(app.locked());
}

TEST_F(CQuickPopupDlgTest, GaugeAndMessageCloseByThemselves) {
    CQuickPopupDlg gauge(ui, app, QuickPopupForm::BudgetGauge);
    gauge.SetPopupText("Car");
    gauge.SetPercent(35);
    // The gauge hides its controls because its figures are painted on the background. With 35
    // percent used, the painted value is 65% with the label Net.
    ui.Script(ScriptBuilder()
                  .Expect(kTypeList, {{"visible", false}})
                  .Expect(kPopupText, {{"visible", false}})
                  .Expect(kBottomPicture, {{"visible", false}}));
    ui.Then(kDialog, [&](Dialog& popup) {
        EXPECT_TRUE(popup.HasTimer(CQuickPopupDlg::kCloseTimer));
        EXPECT_THAT(Background(popup), Contains(HasSubstr("'65%'")));
        EXPECT_THAT(Background(popup), Contains(HasSubstr("'Net'")));
    });
    ui.Script(ScriptBuilder().Timer(CQuickPopupDlg::kCloseTimer));
    gauge.DoModal();
    EXPECT_EQ(gauge.caption(), "Budget plan");
    // Closing must also stop the timer, or it would remain set on a popup that has ended.
    EXPECT_FALSE(gauge.HasTimer(CQuickPopupDlg::kCloseTimer));

    // Title id 0 selects the general message title; another id is loaded as the caption itself.
    for (int title : {0, kBankFeeTypeName}) {
        CQuickPopupDlg message(ui, app, QuickPopupForm::Message);
        message.SetPopupText("3 operations reconciled");
        message.SetTitleId(title);
        ui.Script(ScriptBuilder()
                      .Expect(kPopupText, {{"visible", true}, {"text", "3 operations reconciled"}})
                      .Expect(kTypeList, {{"visible", false}})
                      .Timer(CQuickPopupDlg::kCloseTimer));
        message.DoModal();
        EXPECT_EQ(message.caption(), LoadString(title == 0 ? kMessageTitle : title));
    }
}

} // namespace
} // namespace tb::testing
