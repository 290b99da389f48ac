// Ids of the demonstration screen (dialog 900) and its choice popup (dialog 901).
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::DemoDlg {

// Gives names to the dialog, control and string numbers of the demonstration screen and its popup;
// each dialog has its own namespace, since control numbers such as 1000 recur in other screens and
// mean something only together with their dialog.
inline constexpr int kDialog = 900;

inline constexpr int kKindList = 1000;
inline constexpr int kAccountList = 1001;
inline constexpr int kDatePicker = 1003;
inline constexpr int kAmountLabel = 1030;
inline constexpr int kAmountField = 1004;
inline constexpr int kAmountKeypad = 1279;
inline constexpr int kMemoLabel = 1031;
inline constexpr int kMemoField = 1010;
inline constexpr int kKeyboardPicture = 1281;
inline constexpr int kReconciledCheck = 1277;
inline constexpr int kMonthlyRadio = 1494;
inline constexpr int kYearlyRadio = 1495;
inline constexpr int kCurrencyList = 1020;
inline constexpr int kRowsPanel = 1021;
inline constexpr int kRowsBar = 1469;
inline constexpr int kAmountText = 1022;
inline constexpr int kTimerButton = 1023;
inline constexpr int kChoiceButton = 1011;
inline constexpr int kBottomPicture = 1025;

// Strings.
inline constexpr int kNoProfileQuestion = 32933;

} // namespace tb::DemoDlg

namespace tb::DemoChoiceDlg {

inline constexpr int kDialog = 901;

inline constexpr int kChoiceCount = 3;
// A fourth id does not compile until kChoiceCount is raised; a raised count without a fourth id
// leaves a 0 at the end.
inline constexpr int kChoices[kChoiceCount] = {1040, 1041, 1042};

} // namespace tb::DemoChoiceDlg
