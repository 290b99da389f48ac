// Ids of the history length screen (dialog 144): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::HistoryLengthDlg {

inline constexpr int kDialog = 144;

inline constexpr int kKeepLabel = 1136;
inline constexpr int kMonthsList = 1000;
inline constexpr int kArchivesLabel = 1137;

// Strings.
inline constexpr int kTitleText = 32822;
inline constexpr int kKeepText = 32890;
inline constexpr int kArchivesText = 32891;

} // namespace tb::HistoryLengthDlg
