// The main screen's Tab walk for an expense, as both backends must show it.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Dialog.h"
#include "resources/ids/MainDlgIds.h"

namespace tb::testing {

// Every control of the expense form the keyboard reaches, in Tab order: the upper panel top to
// bottom and left to right, the lower strip, then the buttons row by row.
inline const std::vector<int> kMainExpenseWalk = {
    MainDlg::kKindList,   MainDlg::kTypeList,        MainDlg::kAccountList,   MainDlg::kDatePicker,
    MainDlg::kMemoField,  MainDlg::kAmountField,     MainDlg::kCurrencyList,  MainDlg::kModeList,
    MainDlg::kRepeatList, MainDlg::kReconciledCheck, MainDlg::kRepeatButton,  MainDlg::kOkButton,
    MainDlg::kEditButton, MainDlg::kTotalsButton,    MainDlg::kHistoryButton,
};

// The walk without the buttons the screen keeps disabled for now (their screens come later).
inline std::vector<int> EnabledWalk(const Dialog& main) {
    std::vector<int> walk;
    std::copy_if(kMainExpenseWalk.begin(), kMainExpenseWalk.end(), std::back_inserter(walk),
                 [&main](int id) { return main.IsEnabled(id); });
    return walk;
}

// The stops `steps` presses of Tab (or Shift+Tab) reach from `start`, round and round.
inline std::vector<int> WalkFrom(const std::vector<int>& stops, int start, int steps,
                                 bool backward = false) {
    const int count = static_cast<int>(stops.size());
    const int at = static_cast<int>(std::find(stops.begin(), stops.end(), start) - stops.begin());
    std::vector<int> walk;
    for (int step = 1; step <= steps; ++step)
        walk.push_back(stops[((at + (backward ? -step : step)) % count + count) % count]);
    return walk;
}

} // namespace tb::testing
