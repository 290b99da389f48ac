// The lock screen: any tap on "Locking" locks the private screens; unticking it takes the device
// password, and the box stays ticked until the password is right.
#include "options/CSecurityDlg.h"

#include "frame/EnsureUnlocked.h"
#include "resources/SecurityDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace SecurityDlg;

CSecurityDlg::CSecurityDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), SecurityDlgTemplate()), app_(app) {}

void CSecurityDlg::OnInitDialog() {
    SetChecked(kLockBox, (app_.settings().securityFlags & kSecurityLockOn) != 0);
}

void CSecurityDlg::OnCommand(int id) {
    if (id == kLockBox)
        return OnLockBox();
    ScreenFrame::OnCommand(id);
}

void CSecurityDlg::OnLockBox() {
    // The tap has already turned the box; an unticked box was ticked before.
    const bool turningOff = !IsChecked(kLockBox);
    app_.SetLocked(true);
    if (turningOff && !EnsureUnlocked(app_, backend()))
        SetChecked(kLockBox, true);
    std::uint32_t& flags = app_.settings().securityFlags;
    flags = IsChecked(kLockBox) ? flags | kSecurityLockOn : flags & ~kSecurityLockOn;
}

void CSecurityDlg::OnOK() {
    if (IsChecked(kLockBox))
        MessageBox(LoadString(kLockOnText));
    EndDialog(kResultOk);
}

} // namespace tb
