// The template of the history length screen (dialog 144).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/HistoryLengthDlgIds.h"

namespace tb {

const DialogTemplate& HistoryLengthDlgTemplate();

} // namespace tb
