// tbk commands over a ledger file. Output is plain text, or JSON with --json.
#include "app/tbk/TbkTool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "app/tbk/ChartCommand.h"
#include "app/tbk/ExportCommand.h"
#include "app/tbk/HistoryCommand.h"
#include "app/tbk/ReadBankCommand.h"
#include "app/tbk/RecapCommand.h"
#include "app/tbk/RecordJson.h"
#include "app/tbk/ToolFolders.h"
#include "app/tbk/TotalsCommand.h"
#include "ledger/Balances.h"
#include "ledger/CTallyApp.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/LedgerCheck.h"
#include "ledger/LedgerLock.h"
#include "ledger/Maintenance.h"
#include "ledger/StartUp.h"
#include "strings/ProgramVersion.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

// Takes one tbk command line to its exit status. RunTbk looks for the subcommand word, registers
// that command's options, lets CLI11 parse them and then dispatches. The read-bank and history
// commands run on their own, while the others go through Tool, which builds the platform and opens
// the ledger for them. Within Tool, Create, Maintain and Export take the ledger lock before they
// open the file, while Balance and Read open it for reading. A wrong date given to --now or --at
// ends with status 2.
constexpr const char* kRootOption = "--root";
constexpr const char* kNowOption = "--now";
// These names have to agree with the wanted() tests in RunTbk. A subcommand missing here still
// works, because an unknown word sets up all of them, but it loses the saving. A name listed here
// that RunTbk does not register would leave the parser with no subcommand to accept.
constexpr std::array<std::string_view, 11> kSubcommands = {
    "create", "dump",   "check", "balance", "maintain", "read-bank",
    "export", "totals", "recap", "chart",   "history"};

// The subcommand the command line names, found before it is parsed so that only that one is set
// up: setting up every subcommand's options costs as long as a report on a small ledger. Empty
// when the command line names none of them (help, the version, a mistake): then all are set up,
// for the help to list them or the error to say so.
std::string_view NamedSubcommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // The value is skipped so that it is not taken for the subcommand: in "tbk --root dump
        // check FILE", dump is the folder and check is returned. The form --root=DIR is one word
        // and is passed over by the dash test below.
        if (word == kRootOption || word == kNowOption) {
            ++i; // the option's value
            continue;
        }
        if (word.starts_with('-'))
            continue;
        // The first word that is no option is the subcommand.
        return std::ranges::find(kSubcommands, word) != kSubcommands.end() ? word
                                                                           : std::string_view{};
    }
    return {};
}

// CLI11 writes into these members through references while it parses, so the object has to outlive
// the parse. Several subcommands share file and asJson, which works because a command line selects
// exactly one subcommand.
struct Options {
    std::string root;
    std::string now;
    std::string file;
    bool force = false;
    bool asJson = false;
    std::string at;
};

// Empty and unreadable text both return nothing, but only unreadable text writes a message.
// Callers test for empty text first, to tell an option that was not given from a wrong one.
std::optional<LedgerDate> DateOption(const std::string& text, std::ostream& err) {
    if (text.empty())
        return std::nullopt;
    auto date = ParseIsoDate(text.c_str());
    if (!date)
        err << "tbk: not a date: " << text << " (use YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)\n";
    return date;
}

// Text form of a JSON value for the plain dump: dates as "ISO (seconds)", strings quoted.
std::string Plain(const json& value) {
    // An object with an iso member is taken for a date, so it must hold a numeric seconds member
    // as well.
    if (value.is_object() && value.contains("iso"))
        return value["iso"].get<std::string>() + " (" +
               std::to_string(value["seconds"].get<long long>()) + ")";
    // Bytes that are not valid UTF-8 come out as the replacement character. The library's default
    // is to throw, and one damaged name would then end the whole dump.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json DumpJson(CLedgerFile& file) {
    json dump;
    dump["file"] = file.Path();
    json directory = json::array();
    for (const TableInfo& table : file.Directory())
        directory.push_back(
            {{"name", table.name}, {"count", table.count}, {"capacity", table.capacity}});
    dump["directory"] = directory;
    json tables = json::object();
    for (const TableInfo& table : file.Directory()) {
        // Size 0 means there is no record layout to decode. Such a table, like the data area, is
        // listed in the directory section but gets no entry under tables.
        std::size_t size = RecordSize(table.name);
        if (table.name == kDataAreaName || size == 0)
            continue;
        json rows = json::array();
        // One buffer serves all rows of the table. It is decoded only after a successful read, so
        // bytes left from an earlier row are not shown as a later one.
        std::vector<std::uint8_t> buffer(size);
        unsigned count = file.Count(table.name.c_str());
        for (unsigned i = 1; i <= count; ++i) {
            // Rows count from 1. Index and key go in first because ordered_json keeps the order of
            // insertion, and so a row that cannot be read still says which one it is.
            json row{{"index", i}, {"key", file.KeyAt(i, table.name.c_str())}};
            if (!file.Read(i, table.name.c_str(), buffer.data(), size)) {
                row["error"] = "cannot be read";
            } else {
                const json record = RecordJson(table.name, buffer.data());
                // The record's fields are merged into the row itself; a field named index or key
                // would overwrite the value set above.
                row.update(record);
            }
            rows.push_back(row);
        }
        tables[table.name] = rows;
    }
    dump["tables"] = tables;
    dump["deadBytes"] = file.DeadBytes();
    return dump;
}

// Prints from the same JSON that --json writes, so a field added to RecordJson shows up in both
// forms without a change here.
void PrintDump(const json& dump, std::ostream& out) {
    out << "directory\n";
    for (const auto& table : dump["directory"])
        out << "  " << table["name"].get<std::string>() << " " << table["count"] << "/"
            << table["capacity"] << "\n";
    for (const auto& [name, rows] : dump["tables"].items()) {
        out << "table " << name << " (" << rows.size() << ")\n";
        for (const auto& row : rows) {
            out << "  #" << row["index"];
            for (const auto& [field, value] : row.items()) {
                // The index already stands at the start of the line: a row with index 3, key 17
                // and name "Cash" prints as #3 key=17 name="Cash".
                if (field != "index")
                    out << " " << field << "=" << Plain(value);
            }
            out << "\n";
        }
    }
    out << "dead bytes " << dump["deadBytes"] << "\n";
}

// Holds what the ledger commands share: the parsed options, the platform and the two output
// streams. The options and streams are references and must outlive the tool. Each public method
// carries out one command and returns its exit status, with error messages already written to err.
class Tool {
  public:
    Tool(const Options& options, std::optional<LedgerDate> now, std::ostream& out,
         std::ostream& err)
        : options_(options), system_(ToolFolders(options.root), now), out_(out), err_(err) {}

    int Create() {
        FileSystem& files = platform().files;
        // Without --force an existing file is refused before the lock is asked for. With --force
        // the lock is still required, so a ledger that a running program holds is not replaced.
        if (files.Exists(options_.file) && !options_.force) {
            err_ << "tbk: " << options_.file << " exists; use --force to replace it\n";
            return 1;
        }
        LedgerLock lock;
        if (!Lock(lock))
            return 1;
        CTallyApp app(platform());
        if (!app.CreateLedger(options_.file)) {
            err_ << FileErrorMessage(app.LastFileError(), true) << "\n";
            return 1;
        }
        out_ << "created " << options_.file << "\n";
        return 0;
    }

    int Dump() {
        CLedgerFile file(platform().files, platform().random, options_.file);
        if (!file.Open()) {
            err_ << FileErrorMessage(file.LastError(), false) << "\n";
            return 1;
        }
        json dump = DumpJson(file);
        if (options_.asJson)
            out_ << dump.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        else
            PrintDump(dump, out_);
        return 0;
    }

    int Check() {
        std::vector<std::string> problems;
        // Opening may roll back a journal: that is a write, so it waits for the lock.
        LedgerLock lock;
        if (!Lock(lock))
            return 1;
        CLedgerFile file(platform().files, platform().random, options_.file);
        // A file that opens goes to CheckLedger. One refused as invalid is read again as plain
        // bytes, so that CheckFileBytes can say what is wrong with it. Any other cause, such as a
        // sharing violation, says nothing about the contents and is reported as an error instead
        // of a finding.
        if (file.Open()) {
            problems = CheckLedger(file);
        } else if (file.LastError().cause == FileCause::InvalidFile) {
            std::vector<std::uint8_t> bytes;
            ReadWholeFile(platform().files, options_.file, bytes);
            problems = CheckFileBytes(bytes);
            // An empty list means "ok" and status 0 below, so an invalid file for which no
            // particular problem was found needs this general line.
            if (problems.empty())
                problems.push_back("file cannot be opened as a ledger");
        } else {
            err_ << FileErrorMessage(file.LastError(), false) << "\n";
            return 1;
        }
        for (const std::string& problem : problems)
            out_ << problem << "\n";
        if (problems.empty())
            out_ << "ok\n";
        return problems.empty() ? 0 : 1;
    }

    int Balance(std::optional<LedgerDate> at) {
        CTallyApp app(platform());
        if (!OpenForReading(app))
            return 1;
        // Without --at this is the app's own time, which --now can set. Both instants are handed
        // on below, so asking for another instant does not change what counts as the present.
        const LedgerDate instant = at.value_or(app.Now());
        // Starting as an array and not as null, it prints as [] when the ledger has no accounts.
        json lines = json::array();
        for (const AccountBalance& account :
             AccountBalances(app.tables(), app.Terms(), app.Now(), instant)) {
            // JSON lines are collected and printed as one document after the loop, whereas text
            // lines go out as they come.
            if (options_.asJson) {
                lines.push_back({{"account", account.name},
                                 {"key", account.key},
                                 {"currency", account.isoCode},
                                 {"currencyIndex", account.currencyIndex},
                                 {"balance", account.balance},
                                 {"text", app.FormatAmount(account.balance)}});
            } else {
                out_ << account.name << "\t" << app.FormatAmount(account.balance) << " "
                     << account.isoCode << "\n";
            }
        }
        if (options_.asJson) {
            char buffer[24];
            out_ << json{{"at", FormatIsoDate(instant, buffer)}, {"accounts", lines}}.dump(
                        2, ' ', false, json::error_handler_t::replace)
                 << "\n";
        }
        return 0;
    }

    int Maintain() {
        // Declared before app and therefore destroyed after it, so the lock object outlives the
        // open ledger. Create and Export keep the same order.
        LedgerLock lock;
        CTallyApp app(platform());
        if (!LockAndOpen(lock, app))
            return 1;
        // Read before the maintenance runs, since that may change the number of operations.
        const unsigned before = app.counts().operations;
        KeepAllDuePrompt keepAll;
        const WriteResult maintained = StartOfRunMaintenance(app, &keepAll);
        if (!maintained) {
            err_ << "tbk: " << MaintenanceFailureMessage(options_.file, maintained) << "\n";
            return 1;
        }
        out_ << "maintained " << options_.file << ": " << before << " operations before, "
             << app.counts().operations << " after\n";
        return 0;
    }

    // Export opens the ledger the way Maintain does, so it is refused while the ledger is in use
    // or when the ledger fails its checks. Commands that go through Read are not held to those
    // checks.
    int Export(const ExportCommand& command) {
        LedgerLock lock;
        CTallyApp app(platform());
        if (!LockAndOpen(lock, app))
            return 1;
        return command.Run(app, out_, err_);
    }

    // A command that only reads, on the ledger opened for reading.
    template <typename Command> int Read(const Command& command) {
        // Command needs no base class, only a const Run that takes the app and both streams and
        // returns the exit status.
        CTallyApp app(platform());
        if (!OpenForReading(app))
            return 1;
        return command.Run(app, out_, err_);
    }

  private:
    // For commands that write: the lock first, then the ledger opened with its checks.
    bool LockAndOpen(LedgerLock& lock, CTallyApp& app) { return Lock(lock) && OpenApp(app); }

    bool OpenApp(CTallyApp& app) {
        if (app.OpenLedger(options_.file))
            return true;
        // The order decides which message appears: check problems come first, and the file error
        // is looked at only when there are none. A sharing violation has its own wording because
        // the file is then in use, not damaged.
        if (!app.LastCheckProblems().empty())
            err_ << "tbk: " << FailedChecksMessage(options_.file, app.LastCheckProblems()) << "\n";
        else if (app.LastFileError().cause == FileCause::SharingViolation)
            err_ << "tbk: " << LedgerInUseMessage(options_.file) << "\n";
        else
            err_ << FileErrorMessage(app.LastFileError(), false) << "\n";
        return false;
    }

    // For commands that only read: a ledger that fails the ledger checks is still reported on,
    // since nothing is written to it.
    bool OpenForReading(CTallyApp& app) {
        if (app.OpenLedgerForReading(options_.file))
            return true;
        err_ << FileErrorMessage(app.LastFileError(), false) << "\n";
        return false;
    }

    // The lock a running Tallybook holds on the ledger; refused (with the reason) while it does.
    bool Lock(LedgerLock& lock) {
        if (lock.Acquire(platform().files, {options_.file}))
            return true;
        if (lock.LastError().cause == FileCause::SharingViolation)
            err_ << "tbk: " << LedgerInUseMessage(options_.file) << "\n";
        else
            err_ << FileErrorMessage(lock.LastError(), false) << "\n";
        return false;
    }

    Platform& platform() { return system_.platform(); }

    const Options& options_;
    // The ledgers and apps that the commands open are locals built on this platform, so it
    // outlives them.
    SystemPlatform system_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace

int RunTbk(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"tbk: a headless tool over a Tallybook ledger file"};
    // A command line without a subcommand is a parse error and ends in the catch below.
    cli.require_subcommand(1);
    // Subcommands made after this pass --root and --now on to here, wherever they stand.
    cli.fallthrough();
    cli.set_version_flag("--version", std::string("tbk ") + kProgramVersion);
    Options options;
    cli.add_option(kRootOption, options.root,
                   "keep documents, program folder and registry under DIR");
    cli.add_option(kNowOption, options.now,
                   "act as if the current time were DATE (YYYY-MM-DD[THH:MM:SS])");

    const std::string_view named = NamedSubcommand(argc, argv);
    // When no subcommand was recognised, every test passes. Otherwise one passes, and the other
    // pointers and optionals stay empty.
    auto wanted = [&](std::string_view name) { return named.empty() || named == name; };
    CLI::App* create = nullptr;
    if (wanted("create")) {
        create = cli.add_subcommand("create", "create a new ledger with the default rows");
        create->add_option("FILE", options.file)->required();
        create->add_flag("--force", options.force, "replace an existing file");
    }
    CLI::App* dump = nullptr;
    if (wanted("dump")) {
        dump = cli.add_subcommand("dump", "print the directory and every record");
        dump->add_option("FILE", options.file)->required();
        dump->add_flag("--json", options.asJson, "JSON output");
    }
    CLI::App* check = nullptr;
    if (wanted("check")) {
        check = cli.add_subcommand("check", "validate the file's structure");
        check->add_option("FILE", options.file)->required();
    }
    CLI::App* balance = nullptr;
    if (wanted("balance")) {
        balance = cli.add_subcommand("balance", "every account's balance at an instant");
        balance->add_option("FILE", options.file)->required();
        balance->add_option("--at", options.at, "the instant (default: now)");
        balance->add_flag("--json", options.asJson, "JSON output");
    }
    CLI::App* maintain = nullptr;
    if (wanted("maintain")) {
        maintain = cli.add_subcommand(
            "maintain",
            "what a start does: due operations, repetitions, month roll-over, start time");
        maintain->add_option("FILE", options.file)->required();
    }
    // Constructing a command object is what adds its subcommand to cli, so an empty optional keeps
    // it out of the parser. It is built in place with emplace because CLI11 may keep references to
    // its members, as it does for TotalsCommand.
    std::optional<ReadBankCommand> readBank;
    if (wanted("read-bank"))
        readBank.emplace(cli);
    // Commands that Tool opens a ledger for get options.file to fill; read-bank and history are
    // built without it.
    std::optional<ExportCommand> exportFiles;
    if (wanted("export"))
        exportFiles.emplace(cli, options.file);
    std::optional<TotalsCommand> totals;
    if (wanted("totals"))
        totals.emplace(cli, options.file);
    std::optional<RecapCommand> recap;
    if (wanted("recap"))
        recap.emplace(cli, options.file);
    std::optional<ChartCommand> chart;
    if (wanted("chart"))
        chart.emplace(cli, options.file);
    std::optional<HistoryCommand> history;
    if (wanted("history"))
        history.emplace(cli);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as exceptions too: exit prints them to out and
        // returns 0. For a mistake it writes to err and returns CLI11's own error code, not the 1
        // or 2 used elsewhere.
        return cli.exit(e, out, err);
    }

    std::optional<LedgerDate> now;
    if (!options.now.empty()) {
        // Checked before any command runs, so a wrong date leaves every file untouched.
        now = DateOption(options.now, err);
        if (!now)
            return 2;
    }
    // The first test guards against commands that were not set up, whose optional is empty or
    // whose pointer is null.
    auto chosen = [](const auto& command) { return command && command->Chosen(); };
    auto parsed = [](const CLI::App* command) { return command && command->parsed(); };
    if (chosen(readBank))
        return readBank->Run(options.root, now, out, err);
    if (chosen(history))
        return history->Run(options.root, now, out, err);
    Tool tool(options, now, out, err);
    if (parsed(create))
        return tool.Create();
    if (parsed(dump))
        return tool.Dump();
    if (parsed(check))
        return tool.Check();
    if (parsed(balance)) {
        std::optional<LedgerDate> at;
        // The date is parsed only when --at was given. Otherwise at stays empty, and Balance falls
        // back to the current time.
        if (!options.at.empty() && !(at = DateOption(options.at, err)))
            return 2;
        return tool.Balance(at);
    }
    if (parsed(maintain))
        return tool.Maintain();
    if (chosen(exportFiles))
        return tool.Export(*exportFiles);
    if (chosen(totals))
        return tool.Read(*totals);
    if (chosen(recap))
        return tool.Read(*recap);
    if (chosen(chart))
        return tool.Read(*chart);
    // A successful parse has chosen one subcommand, so this is reached only if one is registered
    // without a test above.
    return 2;
}

} // namespace tb
