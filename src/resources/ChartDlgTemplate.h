// The template of the chart screen (dialog 195).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/ChartDlgIds.h"

namespace tb {

const DialogTemplate& ChartDlgTemplate();

} // namespace tb
