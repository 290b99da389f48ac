// First-install screen.
#include "entry/CFirstInstallDlg.h"

#include "resources/FirstInstallDlgTemplate.h"

namespace tb {

using namespace FirstInstallDlg;

CFirstInstallDlg::CFirstInstallDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, FirstInstallDlgTemplate()) {}

void CFirstInstallDlg::OnInitDialog() {
    SetChecked(kNewRadio, true);
}

void CFirstInstallDlg::OnOK() {
    // With neither re-installation button ticked the result is 1, the same as for kNewRadio, which
    // is ticked when the screen opens.
    choice_ = IsChecked(kPreviousRadio) ? 2 : IsChecked(kFreshRadio) ? 3 : 1;
    EndDialog(kResultOk);
}

} // namespace tb
