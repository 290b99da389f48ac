// Tests of menu 142: its two menus, their items in order, separators and command ids.
#include "resources/Menu142.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tb {
namespace {

// One expected line of a menu. Separators are written as id 0 with no caption.
struct ExpectedItem {
    int commandId;
    const char* caption; // nullptr: a separator
};

// Compares a menu with its list, position by position, and accepts no submenu inside it. The size
// is asserted first because the loop indexes both. A failed assertion leaves only this helper, not
// the test that called it.
void ExpectItems(const MenuItem& menu, const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(menu.children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const MenuItem& item = menu.children[i];
        EXPECT_FALSE(item.IsPopup());
        EXPECT_EQ(item.commandId, expected[i].commandId);
        if (expected[i].caption == nullptr) {
            EXPECT_TRUE(item.IsSeparator());
        } else {
            // Stops before the caption of a separator is compared as text.
            ASSERT_FALSE(item.IsSeparator());
            EXPECT_STREQ(item.caption, expected[i].caption);
        }
    }
}

// This list and the two below serve twice: for the order of each menu and for the lookup by
// command id.
const std::vector<ExpectedItem> kImportExport = {
    {32774, "Import"},
    {32775, "Export"},
    {0, nullptr},
    {32795, "Brightfold Manager"},
};

const std::vector<ExpectedItem> kOptions = {
    {32797, "Accounts"},
    {32789, "Personalize my accounts"},
    {32798, "Types"},
    {32796, "Budgets"},
    {32799, "Modes"},
    {32787, "Delayed payment"},
    {32788, "Currency conversion"},
    {32786, "Banking fees"},
    {32785, "History"},
    {32790, "Synchronisation"},
    {32784, "Security"},
    {32783, "About Tallybook..."},
};

const std::vector<ExpectedItem> kHelp = {
    {32825, "Manual (F1)"},
};

// The three top entries only open menus, so they carry command id 0. The count is asserted before
// the entries are indexed.
TEST(Menu142, HoldsImportExportThenOptionsThenHelp) {
    const auto& menu = MainMenu();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_STREQ(menu[0].caption, "Import/Export");
    EXPECT_STREQ(menu[1].caption, "Options");
    EXPECT_STREQ(menu[2].caption, "Help");
    for (const MenuItem& top : menu) {
        EXPECT_TRUE(top.IsPopup());
        EXPECT_EQ(top.commandId, 0);
    }
}

TEST(Menu142, ImportExportMenuHasASeparatorBeforeBrightfoldManager) {
    ExpectItems(MainMenu()[0], kImportExport);
}

TEST(Menu142, OptionsMenuListsTheSettingsCommandsInOrder) {
    ExpectItems(MainMenu()[1], kOptions);
}

TEST(Menu142, HelpMenuOpensTheManual) {
    ExpectItems(MainMenu()[2], kHelp);
}

// Goes through the three lists and finds each command again by its id alone. Separators are
// skipped, as their id 0 names no command.
TEST(Menu142, FindsEachCommandByIdAndNothingElse) {
    std::set<int> seen;
    for (const auto* list : {&kImportExport, &kOptions, &kHelp}) {
        for (const ExpectedItem& expected : *list) {
            if (expected.caption == nullptr)
                continue;
            SCOPED_TRACE(expected.commandId);
            // Insertion fails on a repeated id, which would make the lookup ambiguous.
            EXPECT_TRUE(seen.insert(expected.commandId).second);
            const MenuItem* found = FindMainMenuCommand(expected.commandId);
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found->caption, expected.caption);
        }
    }
    // 0 is the id shared by separators and top entries, and must not lead to any of them. 142 is
    // the menu's own number, not a command.
    for (int unknown : {0, 142, 32800, 32814})
        EXPECT_EQ(FindMainMenuCommand(unknown), nullptr);
}

// The lists above use plain numbers; here the named constants are tied to the captions they should
// open, so two swapped constants would be noticed even though both ids exist.
TEST(Menu142, NamedCommandConstantsMatchTheMenu) {
    const std::pair<int, const char*> constants[] = {
        {kCmdImport, "Import"},
        {kCmdExport, "Export"},
        {kCmdBrightfoldManager, "Brightfold Manager"},
        {kCmdAccounts, "Accounts"},
        {kCmdPersonalizeAccounts, "Personalize my accounts"},
        {kCmdTypes, "Types"},
        {kCmdBudgets, "Budgets"},
        {kCmdModes, "Modes"},
        {kCmdDelayedPayment, "Delayed payment"},
        {kCmdCurrencyConversion, "Currency conversion"},
        {kCmdBankingFees, "Banking fees"},
        {kCmdHistoryLength, "History"},
        {kCmdIrSynchronisation, "Synchronisation"},
        {kCmdSecurity, "Security"},
        {kCmdAbout, "About Tallybook..."},
        {kCmdHelpManual, "Manual (F1)"},
    };
    for (const auto& [id, caption] : constants) {
        SCOPED_TRACE(caption);
        const MenuItem* found = FindMainMenuCommand(id);
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->caption, caption);
    }
}

} // namespace
} // namespace tb
