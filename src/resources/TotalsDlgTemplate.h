// The template of the totals screen (dialog 139).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/TotalsDlgIds.h"

namespace tb {

const DialogTemplate& TotalsDlgTemplate();

} // namespace tb
