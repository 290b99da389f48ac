// The list screen of accounts, modes and types: New, Set, Delete and the key it returns.
#include "entry/CListEditDlg.h"

#include "entry/CAccountDlg.h"
#include "entry/CModeDlg.h"
#include "entry/CTypeDlg.h"
#include "frame/TableNames.h"
#include "resources/ListEditDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

bool IsTypeList(ListKind kind) {
    return kind == ListKind::ExpenseTypes || kind == ListKind::IncomeTypes;
}

} // namespace

using namespace ListEditDlg;

CListEditDlg::CListEditDlg(DialogBackend& backend, CTallyApp& app, ListKind kind)
    : ScreenFrame(backend, app.platform(), ListEditDlgTemplate()), app_(app), kind_(kind) {}

void CListEditDlg::OnInitDialog() {
    Refill();
}

// The list shows only names; a selected position is turned into a key through rows_. Items and
// rows_ must therefore be reloaded together and in the same order, or an action would reach
// another record.
void CListEditDlg::Refill() {
    ClearItems(kNameList);
    rows_ = RecordRows(app_, ListTable(kind_));
    for (const std::string& name : rows_.names)
        AddItem(kNameList, name);
}

void CListEditDlg::OnCommand(int id) {
    switch (id) {
    case kNewButton:
        return OnNew();
    case kSetButton:
        return OnSet();
    case kDeleteButton:
        return OnDelete();
    default:
        ScreenFrame::OnCommand(id);
    }
}

void CListEditDlg::OnOK() {
    // Replaces whatever key OnNew, OnSet or OnDelete left behind.
    returnedKey_ = rows_.KeyAt(Selection(kNameList));
    EndDialog(kResultOk);
}

// Callers must stop on 0, because the user has already been told.
std::uint32_t CListEditDlg::SelectedKeyOrTell() {
    std::uint32_t key = rows_.KeyAt(Selection(kNameList));
    if (key == 0)
        MessageBox(LoadString(kSelectItemText));
    return key;
}

// The list is reread only after OK, and the returned key is cleared in either case, so a new
// record is not reported as the chosen one.
void CListEditDlg::OnNew() {
    int result = kResultCancel;
    if (kind_ == ListKind::Accounts) {
        CAccountDlg account(backend(), app_, 0, LoadString(kNewNameText));
        result = account.DoModal();
    } else if (kind_ == ListKind::Modes) {
        CModeDlg mode(backend(), app_, 0);
        result = mode.DoModal();
    } else {
        CTypeDlg type(backend(), app_, kind_ == ListKind::IncomeTypes, TypeForm::New, 0);
        result = type.DoModal();
    }
    if (result == kResultOk)
        Refill();
    returnedKey_ = 0;
}

void CListEditDlg::OnSet() {
    // The key is taken before the editor opens and stays valid for returnedKey_ when Refill
    // rebuilds the rows.
    std::uint32_t key = SelectedKeyOrTell();
    if (key == 0)
        return;
    if (kind_ == ListKind::Accounts) {
        CAccountDlg account(backend(), app_, key, ItemText(kNameList, Selection(kNameList)));
        account.DoModal();
    } else if (kind_ == ListKind::Modes) {
        CModeDlg mode(backend(), app_, key);
        mode.DoModal();
    } else if (IsTypeList(kind_)) {
        CTypeDlg type(backend(), app_, kind_ == ListKind::IncomeTypes, TypeForm::Set, key);
        type.DoModal();
    }
    returnedKey_ = key;
    Refill();
}

// Nothing is deleted until the record passes DeleteRefusal and the user confirms. A refusal comes
// first, so no question is asked about a record that has to stay.
void CListEditDlg::OnDelete() {
    std::uint32_t key = SelectedKeyOrTell();
    if (key == 0)
        return;
    if (int refusal = DeleteRefusal(app_, kind_, key))
        return MessageBox(LoadString(refusal));
    if (!Question(LoadString(DeleteQuestion(kind_))))
        return;
    backend().ShowWaitPopup(LoadString(kWaitText));
    const WriteResult deleted = DeleteWithOperations(app_, kind_, key);
    // Runs after a failed deletion too, so the list shows what the table really holds. The wait
    // popup is closed before the error message appears.
    Refill();
    returnedKey_ = 0;
    backend().HideWaitPopup();
    if (!deleted)
        MessageBox(deleted.Message());
}

} // namespace tb
