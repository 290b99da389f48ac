// The expense-or-income popup and the list, type and budget commands of the main screen.
#include "entry/ListCommands.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/CTypeKindDlg.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/TypeDlgIds.h"
#include "resources/ids/TypeKindDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class ListCommands : public LedgerScreenFixture {};

TEST_F(ListCommands, TypeKindPopupReturnsTheButtonTappedAndNothingOnEnter) {
    // One case for each outcome: the expense button, the income button, and Enter, which closes
    // the popup with no choice made. The expense caption depends on the form alone and not on the
    // button tapped.
    struct Case {
        TypeKindForm form;
        std::string step;
        int choice;
        const char* expenseCaption;
    } cases[] = {
        {TypeKindForm::Types, ScriptBuilder().Click(TypeKindDlg::kExpenseButton), kTypeKindExpense,
         "Type of expense"},
        {TypeKindForm::Budgets, ScriptBuilder().Click(TypeKindDlg::kIncomeButton), kTypeKindIncome,
         "Expenses budgets"},
        {TypeKindForm::Types, ScriptBuilder().Enter(), kTypeKindNone, "Type of expense"},
    };
    for (const Case& c : cases) {
        CTypeKindDlg popup(ui, fake.platform(), c.form);
        // The check has to run while the popup is open, so it is handed to the backend before
        // DoModal. The caption is looked for in what the button draws.
        ui.Then(TypeKindDlg::kDialog, [&](Dialog& dialog) {
            EXPECT_THAT(ScriptedBackend::Drawing(dialog, TypeKindDlg::kExpenseButton),
                        Contains(HasSubstr(c.expenseCaption)));
        });
        ui.Script(c.step);
        popup.DoModal();
        EXPECT_EQ(popup.choice(), c.choice);
        EXPECT_EQ(popup.caption(), "Modify");
    }
}

TEST_F(ListCommands, TypesCommandRunsTheChosenListAndNothingWithoutAChoice) {
    // Leaving the popup without a choice must not open a list, and shown is what tells the caller
    // so.
    ui.Script(ScriptBuilder().On(TypeKindDlg::kDialog).Enter());
    EXPECT_FALSE(RunTypesCommand(ui, app).shown);

    // The popup and the list are separate dialogs that open one after the other, so the script
    // names each before acting on it. List entries count from 0 in order of name, which makes
    // entry 4 "Salary".
    ui.Script(ScriptBuilder()
                  .On(TypeKindDlg::kDialog)
                  .Click(TypeKindDlg::kIncomeButton)
                  .On(ListEditDlg::kDialog)
                  .Expect(ListEditDlg::kNameList, {{"items",
                                                    {"Authoring Rights", "Bills", "Other", "Rent",
                                                     "Salary", "Stock Options"}}})
                  .Select(ListEditDlg::kNameList, 4)
                  .Enter());
    TypeListResult result = RunTypesCommand(ui, app);
    EXPECT_TRUE(result.shown);
    // The caller needs this flag together with the key, because the key refers to a record in one
    // of two tables.
    EXPECT_TRUE(result.income);
    EXPECT_EQ(result.key, ledger.KeyOf(kIncomeTypeTable, "Salary"));
    EXPECT_TRUE(ui.player().Finished());
}

TEST_F(ListCommands, BudgetsCommandOpensTheBudgetFormOnTheFirstTypeOfTheTable) {
    // No type is selected in the script: the form opens on entry 0, "Banking fees", and the 30
    // typed must end up there when Enter confirms.
    ui.Script(ScriptBuilder()
                  .On(TypeKindDlg::kDialog)
                  .Click(TypeKindDlg::kExpenseButton)
                  .On(TypeDlg::kDialog)
                  .Expect(TypeDlg::kTypeList, {{"index", 0}, {"text", "Banking fees"}})
                  .Type(TypeDlg::kBudgetField, "30")
                  .Enter());
    RunBudgetsCommand(ui, app);
    EXPECT_TRUE(ui.player().Finished());
    TypeRecord fees{};
    // Asserted, as the budget check below means nothing without the record.
    ASSERT_TRUE(app.GetType(ledger.KeyOf(kExpenseTypeTable, "Banking fees"), false, fees));
    EXPECT_EQ(fees.budget, 30);
    ExpectSoundLedger();
    // Entry 0 of the log is the expense-or-income popup, so the budget form is entry 1.
    EXPECT_EQ(ui.Events("open")[1]["caption"], "Budget");
}

TEST_F(ListCommands, AccountAndModeListsReturnTheSelectedKey) {
    std::uint32_t home = ledger.AddAccount("Home");
    // A single script serves the three commands below, with each Enter closing one list. All three
    // use the same dialog, so it is the expected items that show which table is on display.
    ui.Script(ScriptBuilder()
                  .On(ListEditDlg::kDialog)
                  .Select(ListEditDlg::kNameList, 0)
                  .Enter()
                  .Expect(ListEditDlg::kNameList,
                          {{"items", {"Cash", "Cheque", "Credit Card", "Transfer"}}})
                  .Select(ListEditDlg::kNameList, 1)
                  .Enter()
                  .Expect(ListEditDlg::kNameList, {{"index", -1}})
                  .Enter());
    // The calls must keep the order of the script: accounts, then modes, then expense types.
    EXPECT_EQ(RunAccountList(ui, app), home);
    EXPECT_EQ(RunModeList(ui, app), ledger.KeyOf(kModeTable, "Cheque"));
    // Enter with nothing selected (index -1) still closes the list, and the key 0 then stands for
    // no selection.
    EXPECT_EQ(RunTypeList(ui, app, false), 0u);
}

} // namespace
} // namespace tb::testing
