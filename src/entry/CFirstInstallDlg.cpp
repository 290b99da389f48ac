// First-install screen.
#include "entry/CFirstInstallDlg.h"

#include "resources/FirstInstallDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

constexpr int kProductName = 32783;
constexpr int kNewText = 33080;
constexpr int kReinstallText = 33081;
constexpr int kPreviousText = 33082;
constexpr int kFreshText = 33083;

} // namespace

CFirstInstallDlg::CFirstInstallDlg(DialogBackend& backend, Platform& platform)
    : ScreenFrame(backend, platform, FirstInstallDlgTemplate()) {}

void CFirstInstallDlg::OnInitDialog() {
    SetCaption(LoadString(kProductName));
    SetText(kFirstInstallNewRadio, LoadString(kNewText));
    SetText(kFirstInstallReinstallText, LoadString(kReinstallText));
    SetText(kFirstInstallPreviousRadio, LoadString(kPreviousText));
    SetText(kFirstInstallFreshRadio, LoadString(kFreshText));
    SetChecked(kFirstInstallNewRadio, true);
}

void CFirstInstallDlg::OnOK() {
    choice_ = IsChecked(kFirstInstallPreviousRadio) ? 2
              : IsChecked(kFirstInstallFreshRadio)  ? 3
                                                    : 1;
    EndDialog(kResultOk);
}

} // namespace tb
