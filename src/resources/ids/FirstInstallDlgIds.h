// Ids of the first-install screen (dialog 332): three choices and their texts.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::FirstInstallDlg {

inline constexpr int kDialog = 332;

inline constexpr int kNewRadio = 1494;
inline constexpr int kPreviousRadio = 1495;
inline constexpr int kFreshRadio = 1496;
inline constexpr int kReinstallLabel = 1497;
inline constexpr int kBottomBar = 1498;

// Strings.
inline constexpr int kNewText = 33080;
inline constexpr int kReinstallText = 33081;
inline constexpr int kPreviousText = 33082;
inline constexpr int kFreshText = 33083;

} // namespace tb::FirstInstallDlg
