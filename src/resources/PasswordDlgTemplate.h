// The template of the password popup (dialog 297) that opens private screens.
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogPassword = 297;

const DialogTemplate& PasswordDlgTemplate();

} // namespace tb
