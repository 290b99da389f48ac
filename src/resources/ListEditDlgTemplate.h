// The template of the list screen (dialog 129).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogListEdit = 129;

const DialogTemplate& ListEditDlgTemplate();

} // namespace tb
