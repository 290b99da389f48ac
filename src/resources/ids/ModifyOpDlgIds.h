// Ids of the modify screen (dialog 136): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::ModifyOpDlg {

inline constexpr int kDialog = 136;

inline constexpr int kAccountLabel = 1242;
inline constexpr int kAccountList = 1047;
inline constexpr int kAmountLabel = 1243;
inline constexpr int kAmountField = 1042;
inline constexpr int kAmountKeypad = 1262;
inline constexpr int kCurrencyList = 1000;
inline constexpr int kModeLabel = 1244;
inline constexpr int kModeList = 1001; // "Transfer" alone for a transfer half
inline constexpr int kTypeLabel = 1245;
inline constexpr int kTypeList = 1002;
inline constexpr int kDateLabel = 1246;
inline constexpr int kDatePicker = 1003;
inline constexpr int kMemoField = 1046;
inline constexpr int kMemoKeyboard = 1281;
inline constexpr int kReconciledBox = 1041; // operations that do not repeat
// The repetition of a repetitive operation.
inline constexpr int kMoreLabel = 1049;
inline constexpr int kRepeatList = 1044;         // the main screen's repetition entries
inline constexpr int kCustomRepeatButton = 1043; // a repetition the list cannot show
inline constexpr int kDayLabel = 1048;
inline constexpr int kDayList = 1045;       // a day of the month or a weekday
inline constexpr int kYearDayPicker = 1183; // day and month of a yearly series
inline constexpr int kDeleteButton = kControlCancel;

// Strings.
inline constexpr int kMoreText = 33078;
inline constexpr int kDayText = 33079;
inline constexpr int kSameAccountText = 33027;
inline constexpr int kReconcileLockedText = 32991;

} // namespace tb::ModifyOpDlg
