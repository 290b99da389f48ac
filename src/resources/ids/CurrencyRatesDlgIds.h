// Ids of the currency rates screen (dialog 145): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::CurrencyRatesDlg {

inline constexpr int kDialog = 145;

inline constexpr int kEuroLabel = 1138;
inline constexpr int kRateField = 1112;
inline constexpr int kRateKeypad = 1267;
inline constexpr int kCurrencyList = 1000;

// Strings.
inline constexpr int kTitleText = 32884;

} // namespace tb::CurrencyRatesDlg
