// Ids of the account screen (dialog 133): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::AccountDlg {

inline constexpr int kDialog = 133;

inline constexpr int kNameLabel = 1139;
inline constexpr int kNameField = 1027;
inline constexpr int kKeyboardPicture = 1281;
inline constexpr int kModeLabel = 1140;
inline constexpr int kModeList = 1000;
inline constexpr int kBalanceLabel = 1141;
// The sign pictures: a credit shows 1032 and 1033, a debit 1421 and 1034.
inline constexpr int kCreditPlus = 1032;
inline constexpr int kCreditMinus = 1033; // tap: debit
inline constexpr int kDebitPlus = 1421;   // tap: credit
inline constexpr int kDebitMinus = 1034;
inline constexpr int kBalanceField = 1028;
inline constexpr int kKeypadPicture = 1263;
inline constexpr int kCurrencyList = 1001;
inline constexpr int kCreationLabel = 1142;
inline constexpr int kCreationDate = 1003;

// Strings.
inline constexpr int kTitleText = 32837;
inline constexpr int kModeLabelText = 32880;
inline constexpr int kBalanceText = 32865;
inline constexpr int kBalanceOnText = 32866;
inline constexpr int kCreationText = 32881;
inline constexpr int kFirstRunMessage = 32867;

} // namespace tb::AccountDlg
