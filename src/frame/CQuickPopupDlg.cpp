// The quick popup: gauge and message close after 1.8 s, the picker 1.2 s after a pick.
#include "frame/CQuickPopupDlg.h"

#include "frame/BudgetGauge.h"
#include "frame/TableNames.h"
#include "resources/QuickPopupDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Shows one popup in the form fixed at construction. OnInitDialog hides the controls the form does
// not use; the gauge and the message start their closing timer there, the picker only once
// OnDropDownClosed has a pick. The message's text and title are read in OnInitDialog, so they must
// be set before the dialog runs. OnOK and OnCancel go through TakeShownType, which gives the
// picker a key when nothing was picked.
constexpr Point kLineFrom{0, 89};
constexpr Point kLineTo{240, 89};
constexpr int kLineWidth = 2;

} // namespace

using namespace QuickPopupDlg;

CQuickPopupDlg::CQuickPopupDlg(DialogBackend& backend, CTallyApp& app, QuickPopupForm form,
                               ModifiableList::Editor typeEditor)
    : ScreenFrame(backend, app.platform(), QuickPopupDlgTemplate()), app_(app), form_(form),
      types_(*this, app, kTypeList, kNoSelection), typeEditor_(std::move(typeEditor)) {}

void CQuickPopupDlg::OnInitDialog() {
    switch (form_) {
    case QuickPopupForm::BudgetGauge:
        SetCaption(LoadString(kGaugeTitle));
        Show(kTypeList, false);
        Show(kPopupText, false);
        Show(kBottomPicture, false);
        SetTimer(kCloseTimer, kShownMilliseconds);
        return;
    case QuickPopupForm::TransferType:
        SetCaption(LoadString(kPickerTitle));
        // Filled now but hidden; a pick swaps the list for this text.
        SetText(kPopupText, LoadString(kValidatedText));
        Show(kPopupText, false);
        types_.Fill(kIncomeTypeTable);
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

void CQuickPopupDlg::OnDropDownClosed(int id) {
    if (id != kTypeList || form_ != QuickPopupForm::TransferType)
        return;
    const int position = Selection(kTypeList);
    if (position < 0)
        return;
    // "-Modify-" is not a pick: no key is stored and no timer starts, so the popup stays open for
    // a choice from the refilled list.
    if (types_.IsModifyChosen()) {
        types_.Modify(typeEditor_);
        return;
    }
    Show(kTypeList, false);
    chosenTypeKey_ = KeyAtPosition(app_, kIncomeTypeTable, position);
    Show(kPopupText, true);
    SetTimer(kCloseTimer, kAfterPickMilliseconds);
}

void CQuickPopupDlg::OnTimer(int timerId) {
    if (timerId != kCloseTimer)
        return;
    KillTimer(kCloseTimer);
    // The picker gets here only after a pick, so the key is already set although the result is
    // Cancel. Callers should read chosenTypeKey rather than the result.
    EndDialog(kResultCancel);
}

void CQuickPopupDlg::OnPaint(Surface& surface) {
    if (form_ == QuickPopupForm::BudgetGauge)
        PaintBudgetGauge(surface, font(), percent_, text_);
    surface.Line(kLineFrom, kLineTo, kBlack, kLineWidth);
}

void CQuickPopupDlg::TakeShownType() {
    // A key other than 0 is a pick already made and must not be replaced.
    if (form_ != QuickPopupForm::TransferType || chosenTypeKey_ != 0)
        return;
    const int shown = Selection(kTypeList);
    // The last item is "-Modify-". With three types there are four items: positions 0 to 2 are
    // types, while 3 or no selection falls back to position 0.
    const bool onType = shown >= 0 && shown < ItemCount(kTypeList) - 1;
    chosenTypeKey_ = KeyAtPosition(app_, kIncomeTypeTable, onType ? shown : 0);
}

void CQuickPopupDlg::OnOK() {
    TakeShownType();
    // Stops a closing timer that may still be running, so it cannot end the dialog a second time.
    KillAllTimers();
    EndDialog(kResultOk);
}

void CQuickPopupDlg::OnCancel() {
    TakeShownType();
    KillAllTimers();
    EndDialog(kResultCancel);
}

} // namespace tb
