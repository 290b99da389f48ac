// Menu 142 as data: the "Import/Export", "Options" and "Help" menus of the main screen.
#include "resources/Menu142.h"

#include <utility>

namespace tb {

namespace {

// Builds the menu bar as a tree of MenuItem values and looks commands up in it. Three small
// builders keep to the shapes that MenuItem tells apart by caption and children: a leaf has an id
// and a caption, a popup has children and id 0, a separator has nothing set. The tree is built
// once and then only read.
MenuItem Item(int commandId, const char* caption) {
    return {commandId, caption, {}};
}
MenuItem Separator() {
    return {};
}
MenuItem Popup(const char* caption, std::vector<MenuItem> children) {
    return {0, caption, std::move(children)};
}

// Depth-first search that returns the first match. Popups and separators are never returned
// themselves, though popups are searched through their children. The pointer refers into the given
// tree, so that tree must outlive it.
const MenuItem* FindIn(const std::vector<MenuItem>& items, int commandId) {
    for (const MenuItem& item : items) {
        if (!item.IsPopup() && !item.IsSeparator() && item.commandId == commandId)
            return &item;
        if (const MenuItem* found = FindIn(item.children, commandId))
            return found;
    }
    return nullptr;
}

} // namespace

// Built on the first call and constant afterwards, so pointers handed out by FindMainMenuCommand
// stay valid.
const std::vector<MenuItem>& MainMenu() {
    static const std::vector<MenuItem> menu{
        Popup("Import/Export",
              {
                  Item(kCmdImport, "Import"),
                  Item(kCmdExport, "Export"),
                  Separator(),
                  Item(kCmdBrightfoldManager, "Brightfold Manager"),
              }),
        Popup("Options",
              {
                  Item(kCmdAccounts, "Accounts"),
                  Item(kCmdPersonalizeAccounts, "Personalize my accounts"),
                  Item(kCmdTypes, "Types"),
                  Item(kCmdBudgets, "Budgets"),
                  Item(kCmdModes, "Modes"),
                  Item(kCmdDelayedPayment, "Delayed payment"),
                  Item(kCmdCurrencyConversion, "Currency conversion"),
                  Item(kCmdBankingFees, "Banking fees"),
                  Item(kCmdHistoryLength, "History"),
                  Item(kCmdIrSynchronisation, "Synchronisation"),
                  Item(kCmdSecurity, "Security"),
                  Item(kCmdAbout, "About Tallybook..."),
              }),
        Popup("Help",
              {
                  Item(kCmdHelpManual, "Manual (F1)"),
              }),
    };
    return menu;
}

const MenuItem* FindMainMenuCommand(int commandId) {
    // A captioned menu without children would pass for an item with id 0; this check keeps 0 from
    // finding one.
    if (commandId == 0)
        return nullptr;
    return FindIn(MainMenu(), commandId);
}

} // namespace tb
