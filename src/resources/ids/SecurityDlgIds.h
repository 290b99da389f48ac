// Ids of the lock screen (dialog 281): its check box and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::SecurityDlg {

inline constexpr int kDialog = 281;

inline constexpr int kLockBox = 1372;

// Strings.
inline constexpr int kTitleText = 32960;
inline constexpr int kLockingText = 33035;
inline constexpr int kLockOnText = 33044;

} // namespace tb::SecurityDlg
