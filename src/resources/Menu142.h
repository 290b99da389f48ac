// Menu 142: the main screen's menu bar, its menus and the command ids they report.
#pragma once

#include <vector>

namespace tb {

inline constexpr int kMainMenuId = 142;

// Command ids of the main screen's menu items.
inline constexpr int kCmdImport = 32774;
inline constexpr int kCmdExport = 32775;
inline constexpr int kCmdAbout = 32783;
inline constexpr int kCmdSecurity = 32784;
inline constexpr int kCmdHistoryLength = 32785;
inline constexpr int kCmdBankingFees = 32786;
inline constexpr int kCmdDelayedPayment = 32787;
inline constexpr int kCmdCurrencyConversion = 32788;
inline constexpr int kCmdPersonalizeAccounts = 32789;
inline constexpr int kCmdIrSynchronisation = 32790;
inline constexpr int kCmdBrightfoldManager = 32795;
inline constexpr int kCmdBudgets = 32796;
inline constexpr int kCmdAccounts = 32797;
inline constexpr int kCmdTypes = 32798;
inline constexpr int kCmdModes = 32799;
// The desktop's own: the manual from the menu bar, beside F1.
inline constexpr int kCmdHelpManual = 32825;

// One entry of a menu bar. A top-level menu has a caption and children but no command; a
// separator has neither caption nor command; an item has both.
struct MenuItem {
    int commandId = 0;
    const char* caption = nullptr;
    std::vector<MenuItem> children;

    bool IsSeparator() const { return caption == nullptr; }
    bool IsPopup() const { return !children.empty(); }
};

// The top-level menus of menu 142, left to right.
const std::vector<MenuItem>& MainMenu();
// The item of menu 142 that reports commandId; nullptr when no item does.
const MenuItem* FindMainMenuCommand(int commandId);

} // namespace tb
