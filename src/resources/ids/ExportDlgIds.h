// Ids of the export screen (dialog 307): its controls and the strings only the export shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::ExportDlg {

inline constexpr int kDialog = 307;

inline constexpr int kFormatGroup = 1439;
inline constexpr int kCsvRadio = 1485;
inline constexpr int kQifRadio = 1486;
inline constexpr int kOfxRadio = 1487;
inline constexpr int kDateOrderLabel = 1437;
inline constexpr int kDateOrderList = 1001;

// Strings of the screen.
inline constexpr int kExportText = 32957; // title and the Export button
inline constexpr int kFormatQuestionText = 32962;
inline constexpr int kCsvText = 32964;
inline constexpr int kQifText = 32965;
inline constexpr int kOfxText = 33028;
inline constexpr int kDateFormatText = 32928;
inline constexpr int kDayMonthYearText = 32912;
inline constexpr int kMonthDayYearText = 32913;

// Strings of the CSV files.
inline constexpr int kReconciledText = 32847;
inline constexpr int kGrandTotalText = 32997;
inline constexpr int kBalanceText = 32998;

} // namespace tb::ExportDlg
