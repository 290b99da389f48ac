// Wires the start-up to the real screens: the first-install screen, the due prompt and the main
// screen; fatal file errors are shown in a message box.
#include "entry/TallybookProgram.h"

#include "entry/CDuePromptDlg.h"
#include "entry/CMainDlg.h"
#include "entry/DialogStartUpScreens.h"
#include "ledger/CTallyApp.h"
#include "resources/HelpFile.h"

namespace tb {

int RunTallybook(DialogBackend& backend, Platform& platform, ScreenCommands commands) {
    CTallyApp app(platform);
    app.SetFatalMessageHandler([&](const std::string& text) { backend.MessageBox(nullptr, text); });
    // The manual is part of the program; a failure only means help has nothing to open.
    (void)InstallHelpFile(platform.files, platform.folders.program);

    DialogStartUpScreens screens(
        backend, app,
        [&commands](DialogBackend& ui, CTallyApp& running) {
            CMainDlg main(ui, running, commands);
            main.DoModal();
        },
        [](DialogBackend& ui, CTallyApp& running) -> std::unique_ptr<DuePrompt> {
            return std::make_unique<CDuePromptDlg>(ui, running.platform());
        });
    return RunProgram(app, screens);
}

} // namespace tb
