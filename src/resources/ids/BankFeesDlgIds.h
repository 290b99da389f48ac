// Ids of the bank fee rules screen (dialog 148): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::BankFeesDlg {

inline constexpr int kDialog = 148;

inline constexpr int kAccountLabel = 1152;
inline constexpr int kAccountList = 1000;
inline constexpr int kModeLabel = 1153;
inline constexpr int kModeList = 1001;
inline constexpr int kFixedTaxesLabel = 1154;
inline constexpr int kFee1TaxesLabel = 1155;
inline constexpr int kFee2TaxesLabel = 1156;
inline constexpr int kFixedFeeField = 1158;
inline constexpr int kFee1Field = 1159;
inline constexpr int kFee2Field = 1160;
inline constexpr int kFixedFeeText = 1162; // "EUR Fixed amount"
inline constexpr int kAndOrLabel = 1163;
inline constexpr int kLimit1Text = 1164; // "EUR If less than"
inline constexpr int kLimit2Text = 1165;
inline constexpr int kLimit1Field = 1167;
inline constexpr int kLimit2Field = 1168;
inline constexpr int kFixedFeeKeypad = 1260;
inline constexpr int kFee1Keypad = 1257;
inline constexpr int kFee2Keypad = 1258;
inline constexpr int kLimit1Keypad = 1261;
inline constexpr int kLimit2Keypad = 1262;
// The button at Cancel's place deletes the rule shown.
inline constexpr int kDeleteButton = kControlCancel;

// Strings.
inline constexpr int kTitleText = 32885;
inline constexpr int kTaxesText = 32889;
inline constexpr int kFixedAmountText = 32886;
inline constexpr int kAndOrText = 32887;
inline constexpr int kLessThanText = 32888;
inline constexpr int kFormNotCompleteText = 33032;

} // namespace tb::BankFeesDlg
