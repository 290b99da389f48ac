// Ids of the repeat list (dialog 134): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::RepeatListDlg {

inline constexpr int kDialog = 134;

inline constexpr int kCurrencyList = 1001; // the currency amounts are shown in
inline constexpr int kAccountList = 1000;  // one account, or "All"
inline constexpr int kEmptyText = 1038;    // shown instead of the rows
inline constexpr int kScrollBar = 1261;

// The rows, five lines of six controls each; index r is row r + 1.
inline constexpr int kRowCount = 5;
inline constexpr int kRowTypes[kRowCount] = {1333, 1340, 1346, 1352, 1358};
inline constexpr int kRowMemos[kRowCount] = {1334, 1341, 1347, 1353, 1359};
inline constexpr int kRowAmounts[kRowCount] = {1335, 1342, 1348, 1354, 1360};
inline constexpr int kRowFirstDates[kRowCount] = {1336, 1343, 1349, 1355, 1361};
inline constexpr int kRowEnds[kRowCount] = {1337, 1344, 1350, 1356, 1362};
inline constexpr int kRowOpeners[kRowCount] = {1338, 1339, 1345, 1351, 1357}; // open Modify

// Strings.
inline constexpr int kEmptyListText = 32970;

} // namespace tb::RepeatListDlg
