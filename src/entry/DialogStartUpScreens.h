// The start-up's screens on a dialog backend: wait popup, first-install screen, file choice,
// messages and the main screen.
#pragma once

#include <functional>
#include <memory>

#include "ledger/DuePrompt.h"
#include "ledger/StartUp.h"
#include "platform/DialogBackend.h"
#include "platform/Platform.h"

namespace tb {

// Implements StartUpScreens with real dialogs, so that the start-up code can ask for screens
// without knowing the backend. The main screen and the due prompt come in as functions, which
// keeps this class independent of their types.
class DialogStartUpScreens final : public StartUpScreens {
  public:
    using MainScreen = std::function<void(DialogBackend&, CTallyApp&)>;
    using DuePromptFactory = std::function<std::unique_ptr<DuePrompt>(DialogBackend&, CTallyApp&)>;

    DialogStartUpScreens(DialogBackend& backend, CTallyApp& app, MainScreen mainScreen,
                         DuePromptFactory duePrompt = {});

    void ShowWaitPopup() override;
    void HideWaitPopup() override;
    int FirstInstallChoice() override;
    std::optional<std::string> ChooseLedgerFile(bool save, const std::string& folder,
                                                const std::string& defaultName) override;
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    DuePrompt& DueOperationPrompt() override;
    void RunMainScreen(CTallyApp& app) override;

  private:
    // The backend and the app are only referred to and must outlive this object.
    DialogBackend& backend_;
    CTallyApp& app_;
    MainScreen mainScreen_;
    DuePromptFactory duePromptFactory_;
    // Empty until DueOperationPrompt is first called, then kept for later calls.
    std::unique_ptr<DuePrompt> duePrompt_;
};

} // namespace tb
