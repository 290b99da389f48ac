// The password popup: the right device password clears the lock, a wrong one is told; both close.
#include "frame/CPasswordDlg.h"

#include "resources/PasswordDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace PasswordDlg;

CPasswordDlg::CPasswordDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), PasswordDlgTemplate()), app_(app) {}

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
