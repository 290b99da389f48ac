// The main screen from the keyboard alone: the Tab walk over every control, both ways, and an
// expense typed field by field and stored with Enter on the OK button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "MainScreenWalk.h"
#include "platform/TabOrder.h"
#include "resources/ids/RepeatListDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAreArray;

class MainScreenKeyboardTest : public MainScreenFixture {
  protected:
    std::vector<int> Walk() const {
        std::vector<int> ids;
        for (const auto& event : ui.Events("focus"))
            ids.push_back(event["id"].get<int>());
        return ids;
    }
};

TEST_F(MainScreenKeyboardTest, TabVisitsEveryControlInOrderBothWays) {
    ledger.AddAccount("A");
    ScriptBuilder script;
    script.Expect(MainDlg::kAmountField, {{"text", ""}}); // the screen starts in the amount
    // Once round the whole list forward, then back again.
    const int presses = static_cast<int>(kMainExpenseWalk.size());
    for (int i = 0; i < 2 * presses; ++i)
        script.Tab(i >= presses);
    Run(script.Close());
    const std::vector<int> stops = EnabledWalk(*main);
    // The OK button and every field are on the walk whatever buttons are still disabled.
    EXPECT_THAT(stops, ::testing::IsSupersetOf(std::vector<int>(kMainExpenseWalk.begin(),
                                                                kMainExpenseWalk.begin() + 10)));
    EXPECT_THAT(stops, ::testing::Contains(MainDlg::kOkButton));
    EXPECT_EQ(TabOrder(*main), stops);
    std::vector<int> expected = WalkFrom(stops, MainDlg::kAmountField, presses);
    std::vector<int> back = WalkFrom(stops, expected.back(), presses, true);
    expected.insert(expected.end(), back.begin(), back.end());
    EXPECT_THAT(Walk(), ElementsAreArray(expected));
}

TEST_F(MainScreenKeyboardTest, TransferFormWalksItsDestinationAfterTheAccountAndNoMode) {
    ledger.AddAccount("A");
    ledger.AddAccount("B");
    Run(ScriptBuilder().Select(MainDlg::kKindList, "Transfer").Close());
    std::vector<int> expected = EnabledWalk(*main);
    expected.erase(std::find(expected.begin(), expected.end(), MainDlg::kModeList));
    expected.insert(std::find(expected.begin(), expected.end(), MainDlg::kDatePicker),
                    MainDlg::kDestinationList);
    EXPECT_EQ(TabOrder(*main), expected);
}

TEST_F(MainScreenKeyboardTest, EnterPressesTheButtonTheKeyboardIsOnElseStores) {
    ledger.AddAccount("A");
    // From the amount back to the type list, picked there, then forward to the OK button, which
    // stores; from the amount again to the Repeat button, which opens the repeat list.
    ScriptBuilder script;
    script.Type(MainDlg::kAmountField, "12.50").Tab(true).Tab(true).Tab(true).Tab(true);
    script.Select(MainDlg::kTypeList, "Car");
    // Account, date, memo, amount, currency, mode, repetition, reconciled, Repeat, then OK.
    for (int i = 0; i < 10; ++i)
        script.Tab();
    script.Enter().Expect(MainDlg::kAmountField, {{"text", ""}});
    // Currency, mode, repetition, reconciled, then Repeat.
    for (int i = 0; i < 5; ++i)
        script.Tab();
    script.Enter().On(RepeatListDlg::kDialog).Cancel().On(MainDlg::kDialog);
    Run(script.Close());
    const std::vector<int> walk = Walk();
    ASSERT_EQ(walk.size(), 19u);
    EXPECT_EQ(walk[13], MainDlg::kOkButton);
    EXPECT_EQ(walk.back(), MainDlg::kRepeatButton);
    EXPECT_THAT(Opened(), ::testing::Contains(RepeatListDlg::kDialog));
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].amount, 12.5f);
    EXPECT_EQ(operations[0].typeKey, ledger.KeyOf(kExpenseTypeTable, "Car"));
    // After the store the keyboard is back in the amount field.
    EXPECT_EQ(main->focus(), MainDlg::kAmountField);
}

} // namespace
} // namespace tb::testing
