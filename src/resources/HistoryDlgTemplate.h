// The template of the History screen (dialog 138).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/HistoryDlgIds.h"

namespace tb {

const DialogTemplate& HistoryDlgTemplate();

} // namespace tb
