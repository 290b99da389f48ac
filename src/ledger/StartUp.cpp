// The program's run. The ledger and its working copy stay locked (lock files beside them) from
// before the first open to the end of cleanup, the user's work goes to a working copy, and the
// ledger is only ever created, changed or replaced atomically, so a crash at any point leaves a
// complete ledger (or none yet) and, after the main screen opened, the work in the copy.
#include "ledger/StartUp.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/LedgerLock.h"
#include "ledger/Maintenance.h"

namespace tb {

namespace {

inline constexpr const char* kSubFolders[] = {kImportFolder, kExportFolder, kImportedFolder};

std::string Join(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string DefaultLedgerFileName() {
    return std::string(kDefaultLedgerName) + "." + kLedgerExtension;
}

// Where the ledger is, or nullopt when the registry names none or its file is gone.
std::optional<std::string> LocateLedger(Platform& platform) {
    auto stored = platform.registry.ReadString(kAppRegistryKey, kDataFileValue);
    if (!stored || stored->empty())
        return std::nullopt;
    const std::string path = StoredPathToUse(platform.folders, *stored);
    if (!platform.files.Exists(path))
        return std::nullopt;
    return path;
}

void CreateDocumentFolders(Platform& platform) {
    platform.files.CreateFolder(platform.folders.documents);
    for (const char* sub : kSubFolders)
        platform.files.CreateFolder(Join(platform.folders.documents, sub));
}

// The ledger the user chose, and whether a new one replaces what is there.
struct ChosenLedger {
    std::string path;
    bool replace;
};

// A name in folder that no file has yet: "TallyBase (previous).tbk", then "(previous 2)" and on.
std::string FreePreviousDataName(Platform& platform, const std::string& folder) {
    for (int n = 1;; ++n) {
        const std::string name = std::string(kDefaultLedgerName) + " (previous" +
                                 (n == 1 ? std::string() : " " + std::to_string(n)) + ")." +
                                 kLedgerExtension;
        if (!platform.files.Exists(Join(folder, name)))
            return name;
    }
}

// Previous data back: the default ledger left in the program folder moves to the documents. A
// ledger already there is never replaced: the previous one then takes a free name beside it, and
// the user is told. The name of the moved ledger (the default name when nothing moved).
std::string MovePreviousData(Platform& platform, StartUpScreens& screens) {
    const std::string previous = Join(platform.folders.program, DefaultLedgerFileName());
    if (!platform.files.Exists(previous))
        return DefaultLedgerFileName();
    const std::string existing = Join(platform.folders.documents, DefaultLedgerFileName());
    const bool taken = platform.files.Exists(existing);
    const std::string name = taken ? FreePreviousDataName(platform, platform.folders.documents)
                                   : DefaultLedgerFileName();
    const std::string target = Join(platform.folders.documents, name);
    if (!platform.files.Rename(previous, target)) {
        screens.ShowMessage("Your previous data could not be moved from " + previous +
                            "; it is left there.");
        return DefaultLedgerFileName();
    }
    if (taken)
        screens.ShowMessage("Your previous data is now " + target + ". The ledger already at " +
                            existing + " is kept as it was.");
    return name;
}

// Asks where the ledger goes (or is) and remembers it; nullopt when the user cancelled.
std::optional<ChosenLedger> ChooseLedger(Platform& platform, StartUpScreens& screens) {
    const int choice = screens.FirstInstallChoice();
    const bool save = choice != kChoicePreviousData;
    const std::string defaultName =
        save ? DefaultLedgerFileName() : MovePreviousData(platform, screens);
    auto chosen = screens.ChooseLedgerFile(save, platform.folders.documents, defaultName);
    if (!chosen)
        return std::nullopt;
    screens.HideWaitPopup();
    screens.ShowWaitPopup();
    platform.registry.WriteString(kAppRegistryKey, kDataFileValue,
                                  PathToStore(platform.folders, *chosen));
    // A file already at a chosen save path is replaced by the new ledger once that is complete
    // (and the lock is held), not removed now.
    return ChosenLedger{*chosen, save};
}

bool SameBytes(Platform& platform, const std::string& a, const std::string& b) {
    std::vector<std::uint8_t> left, right;
    return ReadWholeFile(platform.files, a, left) && ReadWholeFile(platform.files, b, right) &&
           left == right;
}

// A sound ledger file at path (opens, and passes the structure and ledger checks).
bool IsSoundLedger(Platform& platform, const std::string& path) {
    CLedgerFile file(platform.files, platform.random, path);
    return file.Open() && CheckLedger(file).empty();
}

// Offers back the work of an interrupted run. The ledger is open (and locked) in app.
void OfferInterruptedWork(CTallyApp& app, StartUpScreens& screens, const std::string& ledgerPath,
                          const std::string& workingCopy) {
    Platform& platform = app.platform();
    if (!platform.files.Exists(workingCopy) || !IsSoundLedger(platform, workingCopy) ||
        SameBytes(platform, ledgerPath, workingCopy))
        return;
    if (!screens.AskYesNo(RestoreWorkQuestion(ledgerPath)))
        return;
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(platform.files, workingCopy, bytes))
        return;
    // Keep the lock while replacing: the old file stays open until the new one is in place.
    auto held = app.ReleaseLedger();
    const bool replaced =
        ReplaceFileAtomically(platform.files, ledgerPath, bytes.data(), bytes.size());
    held.reset();
    if (!replaced)
        screens.ShowMessage("The work could not be restored; the ledger is kept as it was.");
    if (!app.OpenLedger(ledgerPath))
        app.FatalFileError(app.LastFileError(), false);
}

// Copies a file into a fresh copy that is on disk before this returns.
bool CopyToWorkingCopy(Platform& platform, const std::string& from, const std::string& to) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(platform.files, from, bytes))
        return false;
    auto copy = platform.files.Open(to, OpenMode::CreateExclusive, nullptr);
    return copy && copy->WriteAt(0, bytes.data(), bytes.size()) && copy->Sync();
}

} // namespace

std::string LedgerInUseMessage(const std::string& path) {
    return "The ledger " + path +
           " is in use by another program. Close Tallybook (or the other program) there, then "
           "start again.";
}

std::string RestoreWorkQuestion(const std::string& path) {
    return "Tallybook did not end normally last time, and work from that run was not saved to " +
           path + ".\nRestore that work now?";
}

std::string WorkingCopyPath(const std::string& programFolder, const std::string& ledgerPath) {
    // Named after the ledger's whole path: two ledgers of the same name in different folders
    // never share a working copy, so a copy is only ever offered back to its own ledger.
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(ledgerPath, error);
    if (error)
        whole = ledgerPath;
    const std::string wholeText = whole.lexically_normal().string();
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a, stable across runs and builds
    for (unsigned char c : wholeText) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(hash));
    const std::string base = std::filesystem::path(ledgerPath).stem().string();
    return Join(programFolder, base + "-" + suffix + "." + kWorkingCopyExtension);
}

namespace {

// Puts the working copy back in one piece after its last change: opening it rolls back a
// journal that a failed change left beside it.
bool WorkingCopyIsWhole(Platform& platform, const std::string& workingCopy) {
    if (!platform.files.Exists(JournalPath(workingCopy)))
        return true;
    CLedgerFile copy(platform.files, platform.random, workingCopy);
    return copy.Open();
}

// Tells why the ledger cannot be used; the run then ends with status 1.
int RefuseLedger(CTallyApp& app, StartUpScreens& screens, const std::string& ledgerPath,
                 bool creating) {
    screens.HideWaitPopup();
    if (app.LastFileError().cause == FileCause::SharingViolation)
        screens.ShowMessage(LedgerInUseMessage(ledgerPath));
    else if (!app.LastCheckProblems().empty())
        screens.ShowMessage(FailedChecksMessage(ledgerPath, app.LastCheckProblems()));
    else
        app.FatalFileError(app.LastFileError(), creating);
    return 1;
}

} // namespace

int RunProgram(CTallyApp& app, StartUpScreens& screens) {
    Platform& platform = app.platform();
    screens.ShowWaitPopup();
    auto located = LocateLedger(platform);
    CreateDocumentFolders(platform);
    bool replace = false;
    if (!located) {
        auto chosen = ChooseLedger(platform, screens);
        if (!chosen) {
            screens.HideWaitPopup();
            return 0;
        }
        located = chosen->path;
        replace = chosen->replace;
    }
    const std::string ledgerPath = *located;
    const std::string workingCopy = WorkingCopyPath(platform.folders.program, ledgerPath);

    // One lock from here to the last byte of cleanup covers the ledger and the working copy
    // through every close, rename and roll-over: no other run or tool gets in between.
    platform.files.CreateFolder(platform.folders.program);
    LedgerLock lock;
    if (!lock.Acquire(platform.files, {ledgerPath, workingCopy})) {
        screens.HideWaitPopup();
        if (lock.LastError().cause == FileCause::SharingViolation) {
            screens.ShowMessage(LedgerInUseMessage(ledgerPath));
            return 1;
        }
        app.FatalFileError(lock.LastError(), false);
        return 1;
    }

    const bool create = replace || !platform.files.Exists(ledgerPath);
    if (create ? !app.CreateLedger(ledgerPath) : !app.OpenLedger(ledgerPath))
        return RefuseLedger(app, screens, ledgerPath, create);
    if (!create)
        OfferInterruptedWork(app, screens, ledgerPath, workingCopy);
    if (!app.HasLedger())
        return 1;

    // Each step of the maintenance is all-or-nothing and lastStartTime is saved at once, so a
    // crash later in the run cannot make the next start roll the month over a second time. A
    // step that could not be written leaves the ledger as it was, is told, and is tried again at
    // the next start; the user can still work.
    const WriteResult maintained = StartOfRunMaintenance(app, &screens.DueOperationPrompt());
    if (!maintained) {
        screens.HideWaitPopup();
        screens.ShowMessage(MaintenanceFailureMessage(ledgerPath, maintained));
        screens.ShowWaitPopup();
    }
    if (!app.HasLedger() && !app.OpenLedger(ledgerPath))
        return RefuseLedger(app, screens, ledgerPath, false);

    // The ledger object stays open for the whole run, as the lock of programs that know no lock
    // file.
    std::unique_ptr<CLedgerFile> ledgerHeld = app.ReleaseLedger();
    if (!CopyToWorkingCopy(platform, ledgerPath, workingCopy) || !app.OpenLedger(workingCopy)) {
        screens.HideWaitPopup();
        screens.ShowMessage("The working copy " + workingCopy +
                            " could not be made; the ledger is left as it was.");
        // The copy is this run's: the lock covers it.
        platform.files.Remove(workingCopy);
        return 1;
    }

    screens.HideWaitPopup();
    screens.RunMainScreen(app);

    // The settings go into the working copy, which then replaces the ledger in one step.
    const bool saved = app.SaveSettings().ok();
    app.CloseLedger();
    std::vector<std::uint8_t> work;
    if (!saved || !WorkingCopyIsWhole(platform, workingCopy) ||
        !ReadWholeFile(platform.files, workingCopy, work) ||
        !ReplaceFileAtomically(platform.files, ledgerPath, work.data(), work.size())) {
        screens.ShowMessage("Your work could not be saved to " + ledgerPath + ". It is kept in " +
                            workingCopy + " and will be offered back at the next start.");
        return 1;
    }
    ledgerHeld.reset();
    platform.files.Remove(workingCopy);
    // The lock is released last, when nothing of this run is left to write or remove.
    return 0;
}

} // namespace tb
