// The template of the list screen (dialog 129).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogListEdit = 129;
inline constexpr int kBitmapListButtonArea = 224;

const DialogTemplate& ListEditDlgTemplate();

} // namespace tb
