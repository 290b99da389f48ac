// The password popup: the right device password clears the lock, a wrong one is told; both close.
#include "entry/CPasswordDlg.h"

#include "resources/PasswordDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kPasswordField = 1426;
constexpr int kTitleText = 33034;
constexpr int kIncorrectPassword = 32819;

} // namespace

CPasswordDlg::CPasswordDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), PasswordDlgTemplate()), app_(app) {
    SetCaption(LoadString(kTitleText));
}

void CPasswordDlg::OnInitDialog() {
    SetFocus(kPasswordField);
}

void CPasswordDlg::OnOK() {
    if (platform().password.Check(Text(kPasswordField)))
        app_.SetLocked(false);
    else
        MessageBox(LoadString(kIncorrectPassword));
    EndDialog(kResultOk);
}

} // namespace tb
