// Ids of the chart screen (dialog 195): its information fields, pictures and the strings only it
// shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::ChartDlg {

inline constexpr int kDialog = 195;

inline constexpr int kCurrencyList = 1000;
inline constexpr int kSlotName = 1278;
inline constexpr int kValueLabel = 1273; // "Spent:" or "Month income:"
inline constexpr int kValue = 1274;
inline constexpr int kGapLabel = 1272; // "Net :" or "Excess :"
inline constexpr int kGap = 1275;
inline constexpr int kBudgetLabel = 1269;
inline constexpr int kBudgetOrTotal = 1276;
inline constexpr int kPercentLabel = 1282;
inline constexpr int kPercent = 1283;
inline constexpr int kBudgetButton = 1209;

// The scale-line pictures, from the top line down.
inline constexpr int kScaleLinePictures[] = {1417, 1418, 1419, 1420};
// The kinds: Pile, Percentages, Budgets, Evolution.
inline constexpr int kKindPictures[] = {1270, 1271, 1279, 1488};

// The timer that takes a scale line's value box away again.
inline constexpr int kScaleBoxTimer = 1;
inline constexpr int kScaleBoxMilliseconds = 1000;

// Strings.
inline constexpr int kPileText = 33011;
inline constexpr int kBudgetsText = 33012;
inline constexpr int kPercentagesText = 33013;
inline constexpr int kEvolutionText = 33014;
inline constexpr int kClickOnText = 33015;
inline constexpr int kSameDayMessage = 33016;
inline constexpr int kCreateBudgetText = 33009;
inline constexpr int kNetText = 33007;
inline constexpr int kExcessText = 32954;
inline constexpr int kBudgetText = 32873;
inline constexpr int kMonthIncomeText = 32993;
inline constexpr int kThusText = 32994;
inline constexpr int kSpentText = 32995;

} // namespace tb::ChartDlg
