// Ids of the recap screen (dialog 140): its lists, pictures and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::RecapDlg {

inline constexpr int kDialog = 140;

inline constexpr int kCurrencyList = 1000;
inline constexpr int kHeader = 1083; // the account, then ": period from"
inline constexpr int kStartPicker = 1003;
inline constexpr int kToText = 1258;
inline constexpr int kEndPicker = 1004;
inline constexpr int kTextList = 1084;
inline constexpr int kSumList = 1085;
inline constexpr int kShareList = 1086;
inline constexpr int kScrollBar = 1087;
inline constexpr int kEmptyText = 1429;
inline constexpr int kReconciledOnly = 1297;
inline constexpr int kReconciledMark = 1299;
inline constexpr int kTotalLabel = 1088;
inline constexpr int kTotal = 1128;
inline constexpr int kByModePicture = 1298;
inline constexpr int kBalance = 1095;

// Row k's picture opens its drill-down, or its operation in the drill-down.
inline constexpr int kRowsShown = 10;
inline constexpr int kRowPictures[kRowsShown] = {1287, 1288, 1289, 1290, 1291,
                                                 1292, 1293, 1294, 1295, 1296};
// The chart kinds: lines, bars against budgets, bars, stacked bar.
inline constexpr int kChartPictures[] = {1286, 1285, 1284, 1096};

// Strings.
inline constexpr int kAnalysisCaption = 32999;
inline constexpr int kAllAccountsText = 32996;
inline constexpr int kReconciledOnlyMessage = 33000;
inline constexpr int kPeriodFromText = 33001;
inline constexpr int kTotalIncomeText = 33002;
inline constexpr int kNoOperationText = 33004;
inline constexpr int kNotStoredMessage = 33005;
inline constexpr int kNoRowMessage = 33006;
inline constexpr int kSameDayMessage = 33016;
inline constexpr int kBeyondHistoryMessage = 33037;

} // namespace tb::RecapDlg
