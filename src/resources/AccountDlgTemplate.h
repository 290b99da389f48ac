// The template of the account screen (dialog 133).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogAccount = 133;

const DialogTemplate& AccountDlgTemplate();

} // namespace tb
