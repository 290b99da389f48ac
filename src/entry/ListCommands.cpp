// The list, type and budget commands of the main screen.
#include "entry/ListCommands.h"

#include "entry/CListEditDlg.h"
#include "entry/CTypeDlg.h"
#include "entry/CTypeKindDlg.h"

namespace tb {

namespace {

// Runs list and budget screens for the main screen, each one modal, so a function returns only
// after its screen has closed. The types and budgets commands first ask for expense or income
// through AskTypeKind and stop if no choice was made.
std::uint32_t RunList(DialogBackend& backend, CTallyApp& app, ListKind kind) {
    CListEditDlg list(backend, app, kind);
    list.DoModal();
    // Read whatever DoModal returned, so the selected key comes back however the list was closed.
    return list.returnedKey();
}

int AskTypeKind(DialogBackend& backend, CTallyApp& app, TypeKindForm form) {
    CTypeKindDlg popup(backend, app.platform(), form);
    popup.DoModal();
    return popup.choice();
}

} // namespace

std::uint32_t RunAccountList(DialogBackend& backend, CTallyApp& app) {
    return RunList(backend, app, ListKind::Accounts);
}

std::uint32_t RunModeList(DialogBackend& backend, CTallyApp& app) {
    return RunList(backend, app, ListKind::Modes);
}

std::uint32_t RunTypeList(DialogBackend& backend, CTallyApp& app, bool income) {
    return RunList(backend, app, income ? ListKind::IncomeTypes : ListKind::ExpenseTypes);
}

TypeListResult RunTypesCommand(DialogBackend& backend, CTallyApp& app) {
    int choice = AskTypeKind(backend, app, TypeKindForm::Types);
    // The default result has shown false, which sets "no list ran" apart from a list that ran and
    // returned key 0.
    if (choice == kTypeKindNone)
        return {};
    const bool income = choice == kTypeKindIncome;
    return {true, income, RunTypeList(backend, app, income)};
}

void RunBudgetsCommand(DialogBackend& backend, CTallyApp& app) {
    int choice = AskTypeKind(backend, app, TypeKindForm::Budgets);
    if (choice == kTypeKindNone)
        return;
    const bool income = choice == kTypeKindIncome;
    // Position 1 is the first type. Key 0 means there is none, and the budget form needs a type to
    // start on, so nothing opens.
    const std::uint32_t first = app.tables().types(income).KeyAt(1);
    if (first == 0)
        return;
    CTypeDlg budget(backend, app, income, TypeForm::Budget, first);
    budget.DoModal();
}

} // namespace tb
