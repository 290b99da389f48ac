// The template of the account screen (dialog 133).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogAccount = 133;

// Sign pictures of the initial balance: credit shows a live plus and a grey minus, debit a grey
// plus and a live minus.
inline constexpr int kBitmapPlusOff = 214;
inline constexpr int kBitmapMinusOff = 216;
inline constexpr int kBitmapMinusOn = 217;
inline constexpr int kBitmapPlusOn = 218;

const DialogTemplate& AccountDlgTemplate();

} // namespace tb
