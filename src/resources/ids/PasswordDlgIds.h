// Ids of the password popup (dialog 297): its field and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::PasswordDlg {

inline constexpr int kDialog = 297;

inline constexpr int kPasswordField = 1426;

// Strings.
inline constexpr int kIncorrectPassword = 32819;
inline constexpr int kTitleText = 33034;

} // namespace tb::PasswordDlg
