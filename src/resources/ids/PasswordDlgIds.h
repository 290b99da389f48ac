// Ids of the password popup (dialog 297): its field, its timer and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::PasswordDlg {

inline constexpr int kDialog = 297;

inline constexpr int kPasswordField = 1426;

// Runs while a check waits after earlier wrong passwords.
inline constexpr int kWaitTimer = 1;

// Strings.
inline constexpr int kIncorrectPassword = 32819;
inline constexpr int kTitleText = 33034;

} // namespace tb::PasswordDlg
