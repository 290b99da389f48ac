// The template of the main screen (dialog 102): the entry form, its panels and its buttons.
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogMain = 102;

const DialogTemplate& MainDlgTemplate();

} // namespace tb
