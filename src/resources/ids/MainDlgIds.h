// Ids of the main screen (dialog 102): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::MainDlg {

inline constexpr int kDialog = 102;

// Upper panel.
inline constexpr int kUpperPanel = 1209;
inline constexpr int kKindList = 1000; // expense, income, transfer
inline constexpr int kTypeLabel = 1015;
inline constexpr int kTypeList = 1007;
inline constexpr int kAccountList = 1001;
inline constexpr int kTransferArrow = 1461;
inline constexpr int kDestinationList = 1002;
inline constexpr int kDatePicker = 1003;
inline constexpr int kMemoField = 1010;
inline constexpr int kMemoKeyboard = 1281;
inline constexpr int kAmountField = 1004;
inline constexpr int kCurrencyList = 1005;
inline constexpr int kAmountKeypad = 1279;
inline constexpr int kModeList = 1006;
// Lower strip. The strip has the id other screens give Cancel; here it is only a panel.
inline constexpr int kLowerPanel = 1210;
inline constexpr int kRepeatList = 1009;
inline constexpr int kCustomRepeatButton = 1097; // shows a repetition the list cannot
inline constexpr int kReconciledCheck = 1277;
// Buttons.
inline constexpr int kRepeatButton = 1008;
inline constexpr int kOkButton = 1011;
inline constexpr int kEditButton = 1012;
inline constexpr int kTotalsButton = 1013;
inline constexpr int kHistoryButton = 1014;

// Strings.
inline constexpr int kLimitPassedText = 32811;
inline constexpr int kToAccountText = 32815;
inline constexpr int kNoPasswordText = 32818;
inline constexpr int kEditCaption = 32821;
inline constexpr int kHistoryCaption = 32822;
inline constexpr int kTotalsCaption = 32823;
inline constexpr int kAmountLabelText = 32845;
inline constexpr int kReconciledLabelText = 32847;
inline constexpr int kTransferQuestion = 33026;

} // namespace tb::MainDlg
