// The quick popup: gauge and message close after 1.8 s, the picker 1.2 s after a pick.
#include "entry/CQuickPopupDlg.h"

#include "entry/BudgetGauge.h"
#include "entry/EnsureUnlocked.h"
#include "entry/ListCommands.h"
#include "entry/MainForm.h"
#include "resources/QuickPopupDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr Point kLineFrom{0, 89};
constexpr Point kLineTo{240, 89};
constexpr int kLineWidth = 2;

} // namespace

using namespace QuickPopupDlg;

// The title, text and percentage start empty or zero. The setters have to be called before the
// popup runs, because OnInitDialog reads the title and the message once.
CQuickPopupDlg::CQuickPopupDlg(DialogBackend& backend, CTallyApp& app, QuickPopupForm form)
    : ScreenFrame(backend, app.platform(), QuickPopupDlgTemplate()), app_(app), form_(form) {}

void CQuickPopupDlg::OnInitDialog() {
    switch (form_) {
    case QuickPopupForm::BudgetGauge:
        SetCaption(LoadString(kGaugeTitle));
        Show(kTypeList, false);
        Show(kPopupText, false);
        Show(kBottomPicture, false);
        SetTimer(kCloseTimer, kShownMilliseconds);
        return;
    // The picker starts no timer and waits for a pick. Its confirmation text is set now but stays
    // hidden until OnDropDownClosed shows it.
    case QuickPopupForm::TransferType:
        SetCaption(LoadString(kPickerTitle));
        SetText(kPopupText, LoadString(kValidatedText));
        Show(kPopupText, false);
        FillTypes();
        Select(kTypeList, 0);
        return;
    case QuickPopupForm::Message:
        SetCaption(LoadString(titleId_ != 0 ? titleId_ : kMessageTitle));
        Show(kTypeList, false);
        Show(kBottomPicture, false);
        SetText(kPopupText, text_);
        SetTimer(kCloseTimer, kShownMilliseconds);
        return;
    }
}

void CQuickPopupDlg::FillTypes() {
    ClearItems(kTypeList);
    for (const std::string& name : RecordNames(app_, kIncomeTypeTable))
        AddItem(kTypeList, name);
    // "-Modify-" has to stay the last row: OnDropDownClosed and TakeShownType recognise it by its
    // position, and the rows before it match the positions in the type table.
    AddItem(kTypeList, LoadString(kModifyText));
}

void CQuickPopupDlg::OnDropDownClosed(int id) {
    if (id != kTypeList || form_ != QuickPopupForm::TransferType)
        return;
    const int position = Selection(kTypeList);
    if (position < 0)
        return;
    // With three income types the list has four rows: 0 to 2 are types and 3 is "-Modify-".
    if (position == ItemCount(kTypeList) - 1) {
        if (!EnsureUnlocked(app_, backend()))
            return Select(kTypeList, 0);
        const std::uint32_t key = RunTypeList();
        // The type list screen may have changed the table, so the rows are rebuilt before the key
        // is looked up. The picker then stays open for a pick.
        FillTypes();
        Select(kTypeList, PositionOfKey(app_, kIncomeTypeTable, key));
        return;
    }
    // Hiding the list prevents a second pick while the confirmation is shown and the timer runs.
    Show(kTypeList, false);
    chosenTypeKey_ = KeyAtPosition(app_, kIncomeTypeTable, position);
    Show(kPopupText, true);
    SetTimer(kCloseTimer, kAfterPickMilliseconds);
}

std::uint32_t CQuickPopupDlg::RunTypeList() {
    // The tb:: prefix is needed: inside the class, the plain name would find this member instead
    // of the free function.
    return tb::RunTypeList(backend(), app_, true);
}

void CQuickPopupDlg::OnTimer(int timerId) {
    if (timerId != kCloseTimer)
        return;
    // Stopped first, so that it cannot fire again while the popup closes. In the picker the timer
    // starts after a pick, so the type key is already set here.
    KillTimer(kCloseTimer);
    EndDialog(kResultCancel);
}

void CQuickPopupDlg::OnPaint(Surface& surface) {
    if (form_ == QuickPopupForm::BudgetGauge)
        PaintBudgetGauge(surface, font(), percent_, text_);
    surface.Line(kLineFrom, kLineTo, kBlack, kLineWidth);
}

// Keeps a pick already made. Otherwise it takes the selected type, or the first one when
// "-Modify-" or nothing is selected: with three types, row 1 gives the second type, while row 3 or
// -1 gives the first.
void CQuickPopupDlg::TakeShownType() {
    if (form_ != QuickPopupForm::TransferType || chosenTypeKey_ != 0)
        return;
    const int shown = Selection(kTypeList);
    const bool onType = shown >= 0 && shown < ItemCount(kTypeList) - 1;
    chosenTypeKey_ = KeyAtPosition(app_, kIncomeTypeTable, onType ? shown : 0);
}

void CQuickPopupDlg::OnOK() {
    TakeShownType();
    // The gauge and message forms may be closed by hand while their timer is still running.
    KillAllTimers();
    EndDialog(kResultOk);
}

void CQuickPopupDlg::OnCancel() {
    TakeShownType();
    KillAllTimers();
    EndDialog(kResultCancel);
}

} // namespace tb
