// Ids of the totals screen (dialog 139): its two blocks of controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::TotalsDlg {

inline constexpr int kDialog = 139;

inline constexpr int kCurrencyList = 1000;
inline constexpr int kScrollBar = 1066;
inline constexpr int kGrandTotal = 1068;
inline constexpr int kReconciledOnly = 1431;
inline constexpr int kReconciledMark = 1432;

// The controls of one summary; block 0 is the top one, block 1 the bottom one.
struct Block {
    int name;
    int remainedLabel;
    int remained;
    int incomeLabel;
    int income;
    int incomeArrow; // opens the month's income by type
    int thusLabel;
    int thus;
    int spentLabel;
    int spent;
    int spentArrow; // opens the month's expenses by type
    int share;
    int balanceLabel;
    int balance;
    int included; // include in the grand total
};

inline constexpr int kBlockCount = 2;
inline constexpr Block kBlocks[kBlockCount] = {
    {1113, 1339, 1114, 1079, 1115, 1077, 1080, 1116, 1081, 1117, 1078, 1125, 1082, 1118, 1076},
    {1119, 1340, 1120, 1085, 1121, 1097, 1086, 1122, 1087, 1123, 1098, 1126, 1088, 1124, 1096},
};

// Strings.
inline constexpr int kTotalsCaption = 32823;
inline constexpr int kRemainedText = 32992;
inline constexpr int kMonthIncomeText = 32993;
inline constexpr int kThusText = 32994;
inline constexpr int kSpentText = 32995;
inline constexpr int kAllAccountsText = 32996;
inline constexpr int kBalanceText = 32998;
inline constexpr int kReconciledOnlyMessage = 33000;

} // namespace tb::TotalsDlg
