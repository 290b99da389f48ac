// The template of the lock screen (dialog 281).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/SecurityDlgIds.h"

namespace tb {

const DialogTemplate& SecurityDlgTemplate();

} // namespace tb
