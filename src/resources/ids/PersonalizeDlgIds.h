// Ids of the account preferences screen (dialog 143): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::PersonalizeDlg {

inline constexpr int kDialog = 143;

inline constexpr int kAccountLabel = 1133;
inline constexpr int kAccountList = 1000;
inline constexpr int kCurrencyLabel = 1134;
inline constexpr int kCurrencyList = 1001;
inline constexpr int kModeLabel = 1135;
inline constexpr int kModeList = 1002;
inline constexpr int kOperationAlertBox = 1102;
inline constexpr int kSynchronisedBox = 1103;
inline constexpr int kOverdraftAlertBox = 1104;
inline constexpr int kLimitField = 1108;
inline constexpr int kLimitKeypad = 1264;
// Sign pictures: grey and orange minus at one place, orange and grey plus at the other.
inline constexpr int kMinusOff = 1422;
inline constexpr int kMinusOn = 1425;
inline constexpr int kPlusOn = 1423;
inline constexpr int kPlusOff = 1424;
// Direction pictures: grey and orange down at one place, grey and orange up at the other.
inline constexpr int kDownOff = 1428;
inline constexpr int kDownOn = 1429;
inline constexpr int kUpOff = 1430;
inline constexpr int kUpOn = 1431;

// Strings.
inline constexpr int kTitleText = 32859;
inline constexpr int kCurrencyText = 33074;
inline constexpr int kDefaultModeText = 33075;
inline constexpr int kOverdraftAlertText = 33076;
inline constexpr int kOperationAlertText = 33077;
inline constexpr int kSynchronisedText = 32959;

} // namespace tb::PersonalizeDlg
