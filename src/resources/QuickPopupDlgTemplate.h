// The template of the quick popup (dialog 278): budget gauge, transfer type picker, message.
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/QuickPopupDlgIds.h"

namespace tb {

const DialogTemplate& QuickPopupDlgTemplate();

} // namespace tb
