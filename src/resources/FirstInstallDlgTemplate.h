// Template of the first-install screen (dialog 332).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/FirstInstallDlgIds.h"

namespace tb {

const DialogTemplate& FirstInstallDlgTemplate();

} // namespace tb
