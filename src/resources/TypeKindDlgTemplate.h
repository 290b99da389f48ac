// The template of the expense-or-income popup (dialog 327).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogTypeKind = 327;

const DialogTemplate& TypeKindDlgTemplate();

} // namespace tb
