// Ids of the History screen (dialog 138): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::HistoryDlg {

inline constexpr int kDialog = 138;

inline constexpr int kCurrencyList = 1001;
inline constexpr int kAccountList = 1000;
inline constexpr int kMonthList = 1064;
inline constexpr int kYearList = 1065;
inline constexpr int kBalanceList = 1066;

// Row k's arrow opens the edit list on the month k + 1 months back.
inline constexpr int kRowCount = 12;
inline constexpr int kRowArrows[kRowCount] = {1283, 1284, 1285, 1286, 1287, 1288,
                                              1289, 1290, 1291, 1292, 1293, 1294};

// Strings.
inline constexpr int kTitleText = 32822;

} // namespace tb::HistoryDlg
