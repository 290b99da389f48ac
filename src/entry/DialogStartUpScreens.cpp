// Start-up screens on the dialog backend.
#include "entry/DialogStartUpScreens.h"

#include <filesystem>

#include "entry/CFirstInstallDlg.h"
#include "ledger/CTallyApp.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

// Carries out the start-up's requests for screens on one dialog backend. Simple requests go
// straight to the backend, while the first-install screen and the due prompt hide the wait popup
// while they ask and show it again afterwards. The due prompt is built on first request and kept,
// and the main screen is a function passed in here.
DialogStartUpScreens::DialogStartUpScreens(DialogBackend& backend, CTallyApp& app,
                                           MainScreen mainScreen, DuePromptFactory duePrompt)
    : backend_(backend), app_(app), mainScreen_(std::move(mainScreen)),
      duePromptFactory_(std::move(duePrompt)) {}

void DialogStartUpScreens::ShowWaitPopup() {
    backend_.ShowWaitPopup(LoadString(kWaitText));
}

void DialogStartUpScreens::HideWaitPopup() {
    backend_.HideWaitPopup();
}

int DialogStartUpScreens::FirstInstallChoice() {
    // The popup would sit over the choices: it steps aside while the user reads them.
    HideWaitPopup();
    CFirstInstallDlg screen(backend_, app_.platform());
    screen.DoModal();
    // Shown again whether or not it was up before, so this call belongs in a stretch of start-up
    // where the popup is wanted.
    ShowWaitPopup();
    return screen.choice();
}

std::optional<std::string> DialogStartUpScreens::ChooseLedgerFile(bool save,
                                                                  const std::string& folder,
                                                                  const std::string& defaultName) {
    FileChoice choice;
    choice.save = save;
    choice.filter = kLedgerFileFilter;
    // The extension is passed separately, so "Comptes.tbk" is offered as "Comptes".
    choice.defaultName = std::filesystem::path(defaultName).stem().string();
    choice.defaultExtension = kLedgerExtension;
    choice.folder = folder;
    choice.hideReadOnly = true;
    choice.askOverwrite = true;
    choice.askCreate = true;
    return backend_.ChooseFile(nullptr, choice);
}

void DialogStartUpScreens::ShowMessage(const std::string& text) {
    backend_.MessageBox(nullptr, text);
}

bool DialogStartUpScreens::AskYesNo(const std::string& text) {
    return backend_.Question(nullptr, text);
}

namespace {

// The due prompt with the wait popup out of its way while it asks: the popup would sit over its
// buttons.
class PromptBesideWaitPopup final : public DuePrompt {
  public:
    // Owns the wrapped prompt but only refers to the screens, which own this wrapper in turn and
    // so outlive it.
    PromptBesideWaitPopup(std::unique_ptr<DuePrompt> prompt, StartUpScreens& screens)
        : prompt_(std::move(prompt)), screens_(screens) {}
    bool Keep(const std::string& text) override {
        screens_.HideWaitPopup();
        // The answer is held in a variable so that the popup can come back before returning.
        const bool keep = prompt_->Keep(text);
        screens_.ShowWaitPopup();
        return keep;
    }

  private:
    std::unique_ptr<DuePrompt> prompt_;
    StartUpScreens& screens_;
};

} // namespace

// Later calls return the same prompt, and the reference holds as long as this object lives. With a
// factory the prompt is wrapped; without one, KeepAllDuePrompt is used. A factory must return a
// prompt, since Keep calls it without a null check.
DuePrompt& DialogStartUpScreens::DueOperationPrompt() {
    if (!duePrompt_ && duePromptFactory_)
        duePrompt_ =
            std::make_unique<PromptBesideWaitPopup>(duePromptFactory_(backend_, app_), *this);
    if (!duePrompt_)
        duePrompt_ = std::make_unique<KeepAllDuePrompt>();
    return *duePrompt_;
}

void DialogStartUpScreens::RunMainScreen(CTallyApp& app) {
    // An empty function means no main screen, and the call returns at once.
    if (mainScreen_)
        mainScreen_(backend_, app);
}

} // namespace tb
