// The template of the quick popup (dialog 278): budget gauge, transfer type picker, message.
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogQuickPopup = 278;

const DialogTemplate& QuickPopupDlgTemplate();

} // namespace tb
