// The template of the payment mode screen (dialog 132).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogMode = 132;

const DialogTemplate& ModeDlgTemplate();

} // namespace tb
