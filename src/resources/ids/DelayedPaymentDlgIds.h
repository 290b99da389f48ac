// Ids of the deferred debit screen (dialog 149): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::DelayedPaymentDlg {

inline constexpr int kDialog = 149;

inline constexpr int kModeList = 1000;
inline constexpr int kDayLabel = 1168;
inline constexpr int kDayList = 1001;
inline constexpr int kOfMonthLabel = 1169;
inline constexpr int kDelayLabel = 1170;
inline constexpr int kDelayList = 1171;
inline constexpr int kDaysLabel = 1172;

// Strings.
inline constexpr int kTitleText = 32857;
inline constexpr int kDelayedUntilText = 33071;
inline constexpr int kOfMonthText = 33072;
inline constexpr int kWithDelayText = 33073;

} // namespace tb::DelayedPaymentDlg
