// The program's run from start to end: locate or create the ledger, keep it current, let the user
// work on a working copy, and put the work back safely.
#pragma once

#include <optional>
#include <string>

namespace tb {

class CTallyApp;
class DuePrompt;

inline constexpr const char* kAppRegistryKey = "Software\\Brightfold\\Tallybook";
inline constexpr const char* kDataFileValue = "DataFile";
inline constexpr const char* kDefaultLedgerName = "TallyBase";
inline constexpr const char* kLedgerExtension = "tbk";
inline constexpr const char* kWorkingCopyExtension = "tmp";
inline constexpr const char* kLedgerFileFilter = "Tallybook file|*.tbk||";

// First-install screen choices.
inline constexpr int kChoiceFirstInstall = 1;
inline constexpr int kChoicePreviousData = 2;
inline constexpr int kChoiceFreshData = 3;

// What the start-up asks of the screens; the program wires it to dialogs, tests to a script.
class StartUpScreens {
  public:
    virtual ~StartUpScreens() = default;
    virtual void ShowWaitPopup() = 0;
    virtual void HideWaitPopup() = 0;
    // The first-install screen's choice (1, 2 or 3).
    virtual int FirstInstallChoice() = 0;
    // An open (save false) or save file choice starting in folder; nullopt when cancelled.
    virtual std::optional<std::string> ChooseLedgerFile(bool save, const std::string& folder,
                                                        const std::string& defaultName) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;
    // The prompt for due operations during the start-of-run maintenance.
    virtual DuePrompt& DueOperationPrompt() = 0;
    // Runs the main screen modally on the open working copy.
    virtual void RunMainScreen(CTallyApp& app) = 0;
};

// Message shown when another instance (or tool) holds the ledger.
std::string LedgerInUseMessage(const std::string& path);
// Question asked when an interrupted run left work behind in the working copy.
std::string RestoreWorkQuestion(const std::string& path);

// The working copy of a ledger: in the program folder, the ledger's base name and a hash of its
// whole path, extension "tmp".
std::string WorkingCopyPath(const std::string& programFolder, const std::string& ledgerPath);

// Runs the program from start to end; returns the exit status.
int RunProgram(CTallyApp& app, StartUpScreens& screens);

} // namespace tb
