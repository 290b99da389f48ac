// The quick popup's three forms: gauge, transfer type picker and message; timers and the lock.
#include "entry/CQuickPopupDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"
#include "strings/StringTable.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds a way to check what a popup draws itself, which the scripted checks on its controls do not
// cover.
class CQuickPopupDlgTest : public MainScreenFixture {
  protected:
    // Paints the background onto a recording surface and returns the drawing calls as text. It
    // works both while the popup is open and after it has closed.
    std::vector<std::string> Background(Dialog& popup) {
        RecordingSurface surface;
        DialogDriver(popup).PaintBackground(surface);
        return surface.operations();
    }
};

// A choice swaps the list for the confirmation text and starts the close timer; the popup closes
// when that timer fires. DoModal returns kResultCancel even then, so the choice has to be read
// from chosenTypeKey().
TEST_F(CQuickPopupDlgTest, PickerTakesTheIncomeTypeAndClosesAfterItsTimer) {
    CQuickPopupDlg picker(ui, app, QuickPopupForm::TransferType);
    ui.Script(R"js({"do": "expect", "id": 1000, "index": 0, "visible": true}
{"do": "expect", "id": 1418, "visible": false, "text": "Operation validated"}
{"do": "select", "id": 1000, "text": "Salary"}
{"do": "expect", "id": 1000, "visible": false}
{"do": "expect", "id": 1418, "visible": true}
)js");
    // Steps queued by Script and Then play in the order they were added, so this looks at the
    // timer after the choice and before the step that fires it.
    ui.Then(278, [](Dialog& popup) { EXPECT_TRUE(popup.HasTimer(CQuickPopupDlg::kCloseTimer)); });
    ui.Script(R"js({"do": "timer", "id": 1})js");
    EXPECT_EQ(picker.DoModal(), kResultCancel);
    EXPECT_EQ(picker.chosenTypeKey(), KeyOf(kIncomeTypeTable, "Salary"));
    EXPECT_EQ(picker.caption(), LoadString(32951));
    // The "-Modify-" entry comes last, so the indexes of the real types start at 0.
    EXPECT_EQ(picker.ItemText(1000, picker.ItemCount(1000) - 1), "-Modify-");
    EXPECT_THAT(Background(picker), ElementsAre("line 0,89 240,89 width 2 color 0,0,0"));
}

// "-Modify-" on a locked program asks for the password in dialog 297. A wrong one brings the
// picker back on index 0 with its list still visible, so Rent can be chosen as usual.
TEST_F(CQuickPopupDlgTest, PickerModifyWithARefusedPasswordStaysOnTheFirstType) {
    fake.password().password = "secret";
    app.SetLocked(true);
    CQuickPopupDlg picker(ui, app, QuickPopupForm::TransferType);
    ui.Script(R"js({"do": "select", "id": 1000, "text": "-Modify-"}
{"dialog": 297, "do": "type", "id": 1426, "text": "nope"}
{"dialog": 297, "do": "enter"}
{"answer": "ok"}
{"dialog": 278, "do": "expect", "id": 1000, "index": 0, "visible": true}
{"do": "select", "id": 1000, "text": "Rent"}
{"do": "timer", "id": 1}
)js");
    picker.DoModal();
    EXPECT_EQ(picker.chosenTypeKey(), KeyOf(kIncomeTypeTable, "Rent"));
    EXPECT_TRUE(app.locked());
}

TEST_F(CQuickPopupDlgTest, GaugeAndMessageCloseByThemselves) {
    CQuickPopupDlg gauge(ui, app, QuickPopupForm::BudgetGauge);
    gauge.SetPopupText("Car");
    gauge.SetPercent(35);
    ui.Script(R"js({"do": "expect", "id": 1000, "visible": false}
{"do": "expect", "id": 1418, "visible": false}
{"do": "expect", "id": 1420, "visible": false}
)js");
    // Unlike the picker, the gauge has its close timer running from the start. The gauge is
    // painted, not built from controls: 35 percent is set and the rest, 100 - 35 = 65, is drawn.
    ui.Then(278, [&](Dialog& popup) {
        EXPECT_TRUE(popup.HasTimer(CQuickPopupDlg::kCloseTimer));
        EXPECT_THAT(Background(popup), Contains(HasSubstr("'65%'")));
        EXPECT_THAT(Background(popup), Contains(HasSubstr("'Net'")));
    });
    ui.Script(R"js({"do": "timer", "id": 1})js");
    gauge.DoModal();
    EXPECT_EQ(gauge.caption(), "Budget plan");
    // Closing must also stop the timer.
    EXPECT_FALSE(gauge.HasTimer(CQuickPopupDlg::kCloseTimer));

    // A title id of 0 falls back to string 32934; any other id, here 32885, is used as the
    // caption.
    for (int title : {0, 32885}) {
        CQuickPopupDlg message(ui, app, QuickPopupForm::Message);
        message.SetPopupText("3 operations reconciled");
        message.SetTitleId(title);
        ui.Script(
            R"js({"do": "expect", "id": 1418, "visible": true, "text": "3 operations reconciled"}
{"do": "expect", "id": 1000, "visible": false}
{"do": "timer", "id": 1}
)js");
        message.DoModal();
        EXPECT_EQ(message.caption(), LoadString(title == 0 ? 32934 : title));
    }
}

} // namespace
} // namespace tb::testing
