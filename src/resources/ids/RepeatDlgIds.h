// Ids of the repetition screen (dialog 135): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::RepeatDlg {

inline constexpr int kDialog = 135;

inline constexpr int kPeriodLabel = 1131;
inline constexpr int kPeriodList = 1000;
inline constexpr int kCountLabel = 1132;
inline constexpr int kCountField = 1040;
inline constexpr int kIndefinitelyBox = 1039;

// Strings.
inline constexpr int kPeriodText = 33068;
inline constexpr int kCountText = 33069;

} // namespace tb::RepeatDlg
