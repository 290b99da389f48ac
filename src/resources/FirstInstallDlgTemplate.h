// Template of the first-install screen (dialog 332).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogFirstInstall = 332;
inline constexpr int kFirstInstallNewRadio = 1494;
inline constexpr int kFirstInstallPreviousRadio = 1495;
inline constexpr int kFirstInstallFreshRadio = 1496;
inline constexpr int kFirstInstallReinstallText = 1497;

const DialogTemplate& FirstInstallDlgTemplate();

} // namespace tb
