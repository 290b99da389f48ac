// The settings screens' tests: accounts created on 10 January 2004 paying by "Cash", each screen
// run on its own or from a main screen whose menu has them.
#pragma once

#include <memory>
#include <string>

#include "entry/CMainDlg.h"
#include "options/OptionsScreens.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {

class OptionsScreenFixture : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.accountDefaults = {.created = Date(2004, 1, 10), .defaultMode = "Cash"};
        AddOptionsScreens(screens);
    }

    // Runs a fresh screen on the script; its result.
    template <typename Screen> int RunScreen(const std::string& script) {
        ui.Script(script);
        Screen screen(ui, app);
        return screen.DoModal();
    }

    // Runs a main screen whose menu opens the settings screens.
    int RunMain(const std::string& script) {
        ui.Script(script);
        main = std::make_unique<CMainDlg>(ui, app, screens);
        return main->DoModal();
    }

    std::uint32_t ModeKey(const char* name) { return ledger.KeyOf(kModeTable, name); }

    ScreenCommands screens;
    std::unique_ptr<CMainDlg> main;
};

} // namespace tb::testing
