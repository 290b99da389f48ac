// The main screen from the keyboard alone: the Tab walk over every control, both ways, and an
// expense typed field by field and stored with Enter on the OK button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "MainScreenWalk.h"
#include "platform/TabOrder.h"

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
    Run(script.Cancel());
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
    Run(ScriptBuilder().Select(MainDlg::kKindList, "Transfer").Cancel());
    std::vector<int> expected = EnabledWalk(*main);
    expected.erase(std::find(expected.begin(), expected.end(), MainDlg::kModeList));
    expected.insert(std::find(expected.begin(), expected.end(), MainDlg::kDatePicker),
                    MainDlg::kDestinationList);
    EXPECT_EQ(TabOrder(*main), expected);
}

TEST_F(MainScreenKeyboardTest, EnterOnTheFocusedOkButtonStoresTheExpense) {
    ledger.AddAccount("A");
    // From the amount: back to the type list, pick with the list, then on to the OK button.
    ScriptBuilder script;
    script.Type(MainDlg::kAmountField, "12.50").Tab(true).Tab(true).Tab(true).Tab(true);
    script.Select(MainDlg::kTypeList, "Car");
    // Account, date, memo, amount, currency, mode, repetition, reconciled, then OK.
    for (int i = 0; i < 9; ++i)
        script.Tab();
    script.Expect(MainDlg::kOkButton, {{"visible", true}}).Enter();
    Run(script.Cancel());
    ASSERT_EQ(Walk().back(), MainDlg::kOkButton);
    auto operations = Operations();
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].amount, 12.5f);
    EXPECT_EQ(operations[0].typeKey, ledger.KeyOf(kExpenseTypeTable, "Car"));
    // After the store the keyboard is back in the amount field.
    EXPECT_EQ(main->focus(), MainDlg::kAmountField);
}

} // namespace
} // namespace tb::testing
