// The template of the type and budget screen (dialog 131).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogType = 131;

const DialogTemplate& TypeDlgTemplate();

} // namespace tb
