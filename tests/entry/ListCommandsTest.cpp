// The expense-or-income popup and the list, type and budget commands of the main screen.
#include "entry/ListCommands.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/CTypeKindDlg.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class ListCommands : public LedgerScreenFixture {};

TEST_F(ListCommands, TypeKindPopupReturnsTheButtonTappedAndNothingOnEnter) {
    struct Case {
        TypeKindForm form;
        const char* step;
        int choice;
        const char* expenseCaption;
    } cases[] = {
        {TypeKindForm::Types, R"({"do": "click", "id": 1179})", kTypeKindExpense,
         "Type of expense"},
        {TypeKindForm::Budgets, R"({"do": "click", "id": 1180})", kTypeKindIncome,
         "Expenses budgets"},
        {TypeKindForm::Types, R"({"do": "enter"})", kTypeKindNone, "Type of expense"},
    };
    for (const Case& c : cases) {
        CTypeKindDlg popup(ui, fake.platform(), c.form);
        ui.Then(327, [&](Dialog& dialog) {
            EXPECT_THAT(ScriptedBackend::Drawing(dialog, 1179),
                        Contains(HasSubstr(c.expenseCaption)));
        });
        ui.Script(c.step);
        popup.DoModal();
        EXPECT_EQ(popup.choice(), c.choice);
        EXPECT_EQ(popup.caption(), "Modify");
    }
}

TEST_F(ListCommands, TypesCommandRunsTheChosenListAndNothingWithoutAChoice) {
    ui.Script(R"({"dialog": 327, "do": "enter"})");
    EXPECT_FALSE(RunTypesCommand(ui, app).shown);

    ui.Script(R"(
{"dialog": 327, "do": "click", "id": 1180}
{"dialog": 129, "do": "expect", "id": 1018, "items": ["Authoring Rights", "Bills", "Other", "Rent", "Salary", "Stock Options"]}
{"do": "select", "id": 1018, "index": 4}
{"do": "enter"}
)");
    TypeListResult result = RunTypesCommand(ui, app);
    EXPECT_TRUE(result.shown);
    EXPECT_TRUE(result.income);
    EXPECT_EQ(result.key, ledger.KeyOf(kIncomeTypeTable, "Salary"));
    EXPECT_TRUE(ui.player().Finished());
}

TEST_F(ListCommands, BudgetsCommandOpensTheBudgetFormOnTheFirstTypeOfTheTable) {
    ui.Script(R"(
{"dialog": 327, "do": "click", "id": 1179}
{"dialog": 131, "do": "expect", "id": 1002, "index": 0, "text": "Banking fees"}
{"do": "type", "id": 1181, "text": "30"}
{"do": "enter"}
)");
    RunBudgetsCommand(ui, app);
    EXPECT_TRUE(ui.player().Finished());
    TypeRecord fees{};
    ASSERT_TRUE(app.GetType(ledger.KeyOf(kExpenseTypeTable, "Banking fees"), false, fees));
    EXPECT_EQ(fees.budget, 30);
    ExpectSoundLedger();
    EXPECT_EQ(ui.Events("open")[1]["caption"], "Budget");
}

TEST_F(ListCommands, AccountAndModeListsReturnTheSelectedKey) {
    std::uint32_t home = ledger.AddAccount("Home");
    ui.Script(R"(
{"dialog": 129, "do": "select", "id": 1018, "index": 0}
{"do": "enter"}
{"dialog": 129, "do": "expect", "id": 1018, "items": ["Cash", "Cheque", "Credit Card", "Transfer"]}
{"do": "select", "id": 1018, "index": 1}
{"do": "enter"}
{"dialog": 129, "do": "expect", "id": 1018, "index": -1}
{"do": "enter"}
)");
    EXPECT_EQ(RunAccountList(ui, app), home);
    EXPECT_EQ(RunModeList(ui, app), ledger.KeyOf(kModeTable, "Cheque"));
    EXPECT_EQ(RunTypeList(ui, app, false), 0u);
}

} // namespace
} // namespace tb::testing
