// The password popup: checks the typed text against the device password, after the wait that
// earlier wrong passwords ask for.
#include "frame/CPasswordDlg.h"

#include "resources/PasswordDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kMillisecondsPerSecond = 1000;
// The caption of OK while a check waits: the button takes no tap then.
constexpr Rgb kWaitingCaption{150, 150, 150};

} // namespace

using namespace PasswordDlg;

CPasswordDlg::CPasswordDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), PasswordDlgTemplate()), app_(app) {}

void CPasswordDlg::OnInitDialog() {
    SetFocus(kPasswordField);
}

void CPasswordDlg::OnOK() {
    // A check already waits: Enter does not start another one.
    if (HasTimer(kWaitTimer))
        return;
    const int wait = app_.passwordAttempts().WaitBefore(app_.Now());
    if (wait == 0)
        return CheckPassword();
    Enable(kPasswordField, false);
    Enable(kControlOk, false);
    SetTextColor(kControlOk, kWaitingCaption);
    Invalidate(kControlOk);
    SetTimer(kWaitTimer, wait * kMillisecondsPerSecond);
}

void CPasswordDlg::OnTimer(int timerId) {
    if (timerId != kWaitTimer)
        return;
    KillTimer(kWaitTimer);
    CheckPassword();
}

void CPasswordDlg::CheckPassword() {
    const bool right = platform().password.Check(Text(kPasswordField));
    SetText(kPasswordField, "");
    PasswordAttempts& attempts = app_.passwordAttempts();
    if (right) {
        attempts.Succeeded();
        app_.SetLocked(false);
    } else {
        attempts.Failed(app_.Now());
        MessageBox(LoadString(kIncorrectPassword));
    }
    EndDialog(kResultOk);
}

} // namespace tb
