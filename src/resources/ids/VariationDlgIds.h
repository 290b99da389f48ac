// Ids of the monthly variation screen (dialog 273): twelve month cells with their labels.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::VariationDlg {

inline constexpr int kDialog = 273;

inline constexpr int kCellCount = 12;
// Cells in reading order (four rows of three): the month labels, and the edits below them.
inline constexpr int kMonthLabels[kCellCount] = {1315, 1316, 1317, 1318, 1319, 1320,
                                                 1321, 1322, 1323, 1324, 1325, 1326};
inline constexpr int kCellFields[kCellCount] = {1327, 1329, 1330, 1332, 1333, 1334,
                                                1335, 1336, 1337, 1338, 1339, 1340};
inline constexpr int kKeypadPicture = 1416;

// Strings.
inline constexpr int kTitleText = 32877; // followed by the year or years

} // namespace tb::VariationDlg
