// Ids of the type and budget screen (dialog 131): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::TypeDlg {

inline constexpr int kDialog = 131;

inline constexpr int kNameLabel = 1144;
inline constexpr int kNameField = 1023;
inline constexpr int kKeyboardPicture = 1281;
inline constexpr int kTypeList = 1002; // the budget form's type picker, over the name field
inline constexpr int kHintLabel = 1302;
inline constexpr int kBudgetLabel = 1180;
inline constexpr int kBudgetField = 1181;
inline constexpr int kKeypadPicture = 1265;
inline constexpr int kCurrencyList = 1001;
inline constexpr int kPeriodLabel = 1182;
inline constexpr int kPeriodList = 1000;
inline constexpr int kVariationButton = 1310;

// Strings.
inline constexpr int kBudgetText = 32873;
inline constexpr int kFrequencyText = 32874;
inline constexpr int kVariationCaption = 32875;
inline constexpr int kHintText = 32876;

} // namespace tb::TypeDlg
