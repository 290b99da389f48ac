// Ids of the expense-or-income popup (dialog 327): its buttons and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::TypeKindDlg {

inline constexpr int kDialog = 327;

inline constexpr int kExpenseButton = 1179;
inline constexpr int kIncomeButton = 1180;

// Strings.
inline constexpr int kTitleText = 32794;
inline constexpr int kExpenseTypesText = 32870;
inline constexpr int kIncomeTypesText = 32871;
inline constexpr int kExpenseBudgetsText = 33030;
inline constexpr int kIncomeBudgetsText = 33031;

} // namespace tb::TypeKindDlg
