// tallybook: the program, in its device window, or replaying a script headless (--replay).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <QApplication>

#include <termios.h>
#include <unistd.h>

#include "entry/DemoDlg.h"
#include "entry/TallybookProgram.h"
#include "export/ExportMenuCommand.h"
#include "options/OptionsScreens.h"
#include "recap/RecapScreens.h"
#include "platform/Platform.h"
#include "platform/ReplayPlayer.h"
#include "platform/ReplayProcessLauncher.h"
#include "platform/ScriptedBackend.h"
#include "platform/qt/QtBackend.h"
#include "resources/Bitmaps.h"
#include "resources/Menu142.h"
#include "resources/ResourceBitmapPainter.h"
#include "review/ReviewScreens.h"
#include "strings/ProgramVersion.h"

namespace {

// What the command line gave. An empty replay or now means that the option is absent; root is
// optional, and main may still fill it from the environment.
struct Options {
    std::string replay;
    std::optional<std::string> root;
    std::string now;
    bool qt = false;
    bool demo = false;
    bool setDevicePassword = false;
};

constexpr int kExitFailure = 1;

// What the Qt backend shows of the program's own: its bitmaps and the regional date format.
tb::QtLook ProgramLook(const tb::BitmapPainter& bitmaps, const tb::Platform& platform) {
    return {bitmaps, platform.regional, tb::kBitmapKeyboard};
}

// QT_SCALE_FACTOR, when the user sets it, is the window's scale: the window then opens at 100 %
// and its zoom is not kept. Otherwise it opens fitted to the screen, or as the user left it.
tb::QtZoomChoice WindowZoom(tb::Registry* keptIn) {
    // A variable that is set but empty counts as not set.
    if (const char* scale = std::getenv("QT_SCALE_FACTOR"); scale && scale[0])
        return {};
    return {keptIn, true};
}

// One line from standard input; echo is off while a terminal types it.
std::string ReadHiddenLine(const char* prompt) {
    // The prompt goes to standard error, which keeps standard output for results.
    std::cerr << prompt << std::flush;
    termios saved{};
    // True only if the settings were really read, so the saved copy is valid whenever it is put
    // back. Piped input skips both changes and is read as it comes.
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        // Only echo is switched off. Line editing stays on, so backspace still works and the line
        // arrives whole at Enter. TCSAFLUSH also drops anything typed ahead of the prompt.
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's own Enter was not echoed, so the line is ended here.
        std::cerr << "\n";
    }
    return line;
}

// The menu commands whose screens live outside the main screen's subsystem.
tb::ScreenCommands ProgramCommands() {
    // RunTallybook receives this set, and a screen from another subsystem has to be registered in
    // it to be reached from the menu. The demonstration screen does not use it.
    tb::ScreenCommands commands{{tb::kCmdExport, tb::RunExportCommand}};
    tb::AddOptionsScreens(commands);
    tb::AddRecapScreens(commands);
    tb::AddReviewScreens(commands);
    return commands;
}

// Runs the program on a backend: the demonstration screen with --demo, else Tallybook itself.
int RunProgram(tb::DialogBackend& backend, tb::Platform& platform, bool demo) {
    if (demo) {
        tb::CDemoDlg screen(backend, platform);
        return screen.DoModal() == tb::kResultOk ? EXIT_SUCCESS : kExitFailure;
    }
    return tb::RunTallybook(backend, platform, ProgramCommands());
}

// Sets or clears the device password, read from the terminal without echo.
int SetDevicePassword(tb::SystemPlatform& system) {
    std::string first = ReadHiddenLine("New device password (empty to remove it): ");
    // An empty first answer skips the second question and goes straight to Set, which removes the
    // password. If the answers differ, the function returns before Set and the stored password
    // stays as it was.
    if (!first.empty() && ReadHiddenLine("Again: ") != first) {
        std::cerr << "tallybook: the two passwords differ; nothing changed\n";
        return kExitFailure;
    }
    if (!system.devicePassword().Set(first)) {
        std::cerr << "tallybook: the password could not be stored\n";
        return kExitFailure;
    }
    std::cout << (first.empty() ? "The device password is removed.\n"
                                : "The device password is set.\n");
    return EXIT_SUCCESS;
}

// Loads the script, runs the program on a backend fed by the player, then checks that the whole
// script was used. It returns the program's own status, or 1 if the script cannot be read or
// parsed, a step fails, or steps are left over.
int Replay(const Options& options, tb::SystemPlatform& system, int argc, char** argv) {
    tb::Platform& real = system.platform();
    std::vector<std::uint8_t> bytes;
    if (!tb::ReadWholeFile(real.files, options.replay, bytes)) {
        std::cerr << "tallybook: cannot read the script " << options.replay << "\n";
        return kExitFailure;
    }
    // The launcher and the backend both work on this player, so it is declared before them and
    // destroyed after them.
    tb::ReplayPlayer player(real.inputPanel);
    // dump() without an indent puts each event on one line, and endl flushes it, so the log is
    // complete up to the last event even if the program dies.
    player.SetSink([](const tb::LogEvent& event) { std::cout << event.dump() << std::endl; });
    std::string error;
    if (!player.AddScript(std::string(bytes.begin(), bytes.end()), error)) {
        std::cerr << "tallybook: " << options.replay << ": " << error << "\n";
        return kExitFailure;
    }
    // Started programs (the help viewer) are logged, not run.
    tb::ReplayProcessLauncher launcher(player);
    // Every service is the real one except the launcher, so a replay does change the files and
    // registry under the chosen root.
    tb::Platform platform{real.files,   real.registry,   real.clock,    real.random,
                          launcher,     real.programEnd, real.password, real.inputPanel,
                          real.folders, real.regional};
    tb::ResourceBitmapPainter bitmaps;
    // Declared before the backend so that it is destroyed after it: Qt objects need the
    // QApplication for their whole life.
    std::unique_ptr<QApplication> application;
    std::unique_ptr<tb::DialogBackend> backend;
    if (options.qt) {
        application = std::make_unique<QApplication>(argc, argv);
        // A replay neither reads nor changes the zoom the user keeps.
        backend = std::make_unique<tb::QtBackend>(real.inputPanel, ProgramLook(bitmaps, real),
                                                  &player, WindowZoom(nullptr));
    } else {
        backend = std::make_unique<tb::ScriptedBackend>(player);
    }
    int status = EXIT_SUCCESS;
    // Only a failed replay step is caught here. It ends the run without the closing "exit" event.
    try {
        status = RunProgram(*backend, platform, options.demo);
    } catch (const tb::ReplayFailure& failure) {
        std::cerr << "tallybook: replay failed: " << failure.what() << "\n";
        return kExitFailure;
    }
    // A script that outlasts the program is a failure even if the program ended well: with 10
    // steps and the last dialog closed after 7, the message reports 3 steps left and the status is
    // 1.
    if (!player.Finished()) {
        std::string message =
            std::to_string(player.StepsLeft()) + " steps are left after the last dialog closed";
        player.Log({{"event", "error"}, {"message", message}});
        std::cerr << "tallybook: replay failed: " << message << "\n";
        return kExitFailure;
    }
    player.Log({{"event", "exit"}, {"status", status}});
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tallybook, a personal bank-account and budget manager"};
    Options options;
    cli.set_version_flag("--version", tb::kProgramNameAndVersion);
    cli.add_option("--replay", options.replay,
                   "Run on the scripted backend, playing a JSON Lines script, and log to stdout");
    cli.add_option("--root", options.root, "Keep documents, program files and registry under DIR");
    cli.add_option("--now", options.now, "Fix the clock (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)");
    cli.add_flag("--qt", options.qt, "With --replay: play on the Qt backend (screenshots)");
    cli.add_flag("--demo", options.demo, "Show the demonstration screen of every control kind");
    cli.add_flag("--set-device-password", options.setDevicePassword,
                 "Set (or, with an empty password, remove) the device password and exit");
    // The macro returns from main by itself on a bad command line, and also after --help or
    // --version.
    CLI11_PARSE(cli, argc, argv);

    std::optional<tb::LedgerDate> now;
    if (!options.now.empty()) {
        now = tb::ParseIsoDate(options.now.c_str());
        if (!now) {
            std::cerr << "tallybook: --now " << options.now << " is not a date\n";
            return kExitFailure;
        }
    }
    // --root wins over TALLYBOOK_ROOT, and an empty variable is ignored. With neither,
    // ResolveFolders gets no root and works from the environment lookup passed to it.
    if (!options.root) {
        if (const char* root = std::getenv("TALLYBOOK_ROOT"); root && root[0])
            options.root = root;
    }
    tb::SystemPlatform system(
        tb::ResolveFolders(
            options.root,
            [](const char* name) { return static_cast<const char*>(std::getenv(name)); }),
        now);
    // This comes before any QApplication is made, so the password can be set without a display.
    if (options.setDevicePassword)
        return SetDevicePassword(system);
    // A process may have only one QApplication. Replay makes its own, and only with --qt, so it
    // must return before the one below is created; a scripted replay then needs no display.
    if (!options.replay.empty())
        return Replay(options, system, argc, argv);

    QApplication application(argc, argv);
    tb::ResourceBitmapPainter bitmaps;
    // The real registry is passed here, unlike in a replay, so the window's zoom is kept between
    // runs.
    tb::QtBackend backend(system.platform().inputPanel, ProgramLook(bitmaps, system.platform()),
                          nullptr, WindowZoom(&system.platform().registry));
    return RunProgram(backend, system.platform(), options.demo);
}
