// The export screen's template (dialog 307).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/ExportDlgIds.h"

namespace tb {

const DialogTemplate& ExportDlgTemplate();

} // namespace tb
