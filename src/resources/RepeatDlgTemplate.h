// The template of the repetition screen (dialog 135).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogRepeat = 135;

const DialogTemplate& RepeatDlgTemplate();

} // namespace tb
