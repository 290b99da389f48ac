// Start-up screens answered from a script, recording what was shown; for tests of whole runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/DuePrompt.h"
#include "ledger/StartUp.h"

namespace tb::testing {

// Answers the start-up questions from public fields the test sets beforehand and records what was
// asked. Answers are not used up: the same one is given each time until the test changes it. The
// first-install screen, file choosers and main screen share one ordered list, while messages and
// questions have their own, so the order between lists is not kept.
class ScriptedScreens final : public StartUpScreens {
  public:
    void ShowWaitPopup() override { ++waitPopups; }
    void HideWaitPopup() override {}
    int FirstInstallChoice() override {
        shown.push_back("first-install");
        return choice;
    }
    std::optional<std::string> ChooseLedgerFile(bool save, const std::string& folder,
                                                const std::string& defaultName) override {
        shown.push_back(save ? "save-file" : "open-file");
        // Only the latest chooser's folder and default name are kept.
        chooserFolder = folder;
        chooserDefault = defaultName;
        return file;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        return answerYes;
    }
    DuePrompt& DueOperationPrompt() override { return keepAll; }
    void RunMainScreen(CTallyApp& app) override {
        shown.push_back("main");
        // Stands for the user's session: the main screen closes when work returns, or at once
        // without it.
        if (work)
            work(app);
    }

    int choice = kChoiceFirstInstall;
    std::optional<std::string> file;
    bool answerYes = false;
    std::function<void(CTallyApp&)> work;
    std::vector<std::string> shown, messages, questions;
    std::string chooserFolder, chooserDefault;
    int waitPopups = 0;

  private:
    KeepAllDuePrompt keepAll;
};

} // namespace tb::testing
