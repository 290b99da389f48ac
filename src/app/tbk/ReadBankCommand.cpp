// tbk read-bank: a bank file read through a command-line profile into a temporary staging file.
#include "app/tbk/ReadBankCommand.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/tbk/ToolFolders.h"
#include "import/BankFileReaders.h"
#include "import/CsvFileReader.h"
#include "import/ScopeFilter.h"
#include "import/StagingSink.h"
#include "ledger/ImportStaging.h"
#include "platform/Platform.h"
#include "storage/CDataFile.h"
#include "storage/RecordTableReader.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kStagingName = "read-bank.tbs";

// In this and the next three maps the keys are the words the command line accepts. The constructor
// checks each option against its map, so the at() calls in Run find their entry; the defaults
// "dmy" and "all" must stay keys too.
const std::map<std::string, std::uint8_t> kFileTypes = {{"qif", kFileTypeQif},
                                                        {"ofx", kFileTypeOfx},
                                                        {"csv", kFileTypeCsv},
                                                        {"tsv", kFileTypeTsv},
                                                        {"tallybook", kFileTypeOwnCsv}};
const std::map<std::string, std::uint8_t> kDateOrders = {{"dmy", kDateOrderDmy},
                                                         {"mdy", kDateOrderMdy},
                                                         {"dmon", kDateOrderDayMonthName},
                                                         {"ymd", kDateOrderYmdDigits}};
const std::map<std::string, std::uint8_t> kSeparators = {
    {";", kSeparatorSemicolon}, {",", kSeparatorComma}, {"tab", kSeparatorTab}};
const std::map<std::string, std::uint8_t> kScopes = {
    {"all", kScopeCompleteFile}, {"new", kScopeSinceLastImport}, {"range", kScopeDateRange}};

// A private temporary folder for the staging file, removed with everything in it.
class TemporaryFolder {
  public:
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer of our own. On
    // failure path_ stays empty, which is how Run learns that there is no folder.
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tbk-read-bank-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    // The error_code overload reports a failed removal through ec, so a file system error does not
    // throw out of the destructor. The empty path of a failed mkdtemp is skipped.
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    // Copies would share one path, and the first to be destroyed would delete the folder under the
    // other.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Empty text means the option was not given: date is left as it was and the result is true. Only
// text that ParseIsoDate rejects gives false, with the option named on err.
bool DateValue(const std::string& text, const char* option, LedgerDate& date, std::ostream& err) {
    if (text.empty())
        return true;
    const std::optional<LedgerDate> parsed = ParseIsoDate(text.c_str());
    if (!parsed) {
        err << "tbk: " << option << " is not a date: " << text
            << " (use YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)\n";
        return false;
    }
    date = *parsed;
    return true;
}

json StagedJson(const ImportedOperationRecord& record) {
    char date[24];
    // The record's text fields have a fixed size and may be filled to the last byte with no
    // terminator, so strnlen stops at the field's end. The bytes are Windows-1252 and must become
    // UTF-8 for the JSON library.
    auto text = [](const char* field, std::size_t size) {
        return Windows1252ToUtf8(std::string_view(field, strnlen(field, size)));
    };
    // The amount is passed on as stored, and the direction comes from the kOpIncome bit, as a
    // separate field.
    return {{"date", FormatIsoDate(record.operation.date, date)},
            {"amount", static_cast<double>(record.operation.amount)},
            {"income", (record.operation.flags & kOpIncome) != 0},
            {"memo", text(record.operation.memo, sizeof record.operation.memo)},
            {"typeHint", text(record.typeHint, sizeof record.typeHint)},
            {"modeHint", text(record.modeHint, sizeof record.modeHint)}};
}

// Works from the row StagedJson built, so text and JSON output show the same values. An expense of
// 12.5 prints as "-12.50", the sign coming from the income field; empty hints are left out.
void PrintPlainRow(const json& row, std::ostream& out) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", row["amount"].get<double>());
    out << row["date"].get<std::string>() << "  " << (row["income"].get<bool>() ? "+" : "-")
        << amount << "  " << row["memo"].get<std::string>();
    if (!row["typeHint"].get<std::string>().empty())
        out << "  type: " << row["typeHint"].get<std::string>();
    if (!row["modeHint"].get<std::string>().empty())
        out << "  mode: " << row["modeHint"].get<std::string>();
    out << "\n";
}

// Text with every line indented by the given number of blanks (JSON dumps hold no raw newline
// inside their strings).
std::string Indented(const std::string& text, std::size_t blanks) {
    // The pad goes before the first line and after each newline: "{\n}" with 4 blanks becomes "
    // {\n    }". Text ending in a newline would get a trailing pad.
    const std::string pad(blanks, ' ');
    std::string result = pad;
    for (const char c : text) {
        result += c;
        if (c == '\n')
            result += pad;
    }
    return result;
}

// Reads back the staged rows of the staging files in order, one record in memory at a time;
// false (with the reason on err) when a file cannot be opened or a row read.
template <typename Visit>
bool ForEachStaged(Platform& platform, const std::vector<std::string>& paths, std::ostream& err,
                   Visit visit) {
    // Rows already visited stay visited when a later file or row fails, so the caller may have
    // printed part of the list before it gets false.
    for (const std::string& path : paths) {
        RecordTableReader file(platform.files, path);
        if (!file.Open(TableName(kOperationTable))) {
            err << FileErrorMessage(file.LastError(), false) << "\n";
            return false;
        }
        // Rows are numbered from 1 to Count() inclusive. The record is zeroed anew for each one,
        // so nothing carries over from the row before.
        for (unsigned i = 1; i <= file.Count(); ++i) {
            ImportedOperationRecord record{};
            if (!file.Read(i, &record, sizeof record)) {
                err << "tbk: staged operation " << i << " of " << path << " cannot be read back\n";
                return false;
            }
            visit(record);
        }
    }
    return true;
}

} // namespace

ReadBankCommand::ReadBankCommand(CLI::App& cli) {
    command_ = cli.add_subcommand(
        "read-bank", "read a bank file through a profile and show the operations it stages");
    command_->add_option("FILE", file_, "the bank statement")->required();
    command_->add_option("--type", type_, "file type")
        ->required()
        ->check(CLI::IsMember(kFileTypes));
    command_->add_option("--date-order", dateOrder_, "date order of CSV, TSV and QIF files")
        ->check(CLI::IsMember(kDateOrders));
    command_->add_option("--separator", separator_, "CSV separator: ';', ',' or tab")
        ->check(CLI::IsMember(kSeparators));
    // The comma splits one argument into several values: 1,0,3 gives column 1 role 1, column 2
    // role 0 and column 3 role 3. The range check keeps each role small enough for the narrowing
    // to one byte in Run.
    command_->add_option("--columns", columns_, "role (0-8) of CSV columns 1, 2, ... in order")
        ->delimiter(',')
        ->check(CLI::Range(0, static_cast<int>(kLastRole)))
        ->expected(1, static_cast<int>(kCsvColumns));
    command_
        ->add_option("--scope", scope_, "all, new (since --last-import) or range (--from, --to)")
        ->check(CLI::IsMember(kScopes));
    command_->add_option("--last-import", lastImport_, "time of the last import (scope new)");
    command_->add_option("--from", from_, "first day taken (scope range)");
    command_->add_option("--to", to_, "last instant taken (scope range)");
    command_->add_flag("--json", asJson_, "JSON output");
}

// Returns 2 when a date option cannot be parsed, 1 when a file, folder or staging step fails, and
// 0 otherwise. The date check comes first, before anything is created on disk.
int ReadBankCommand::Run(const std::string& root, std::optional<LedgerDate> now, std::ostream& out,
                         std::ostream& err) const {
    // Zeroed first, so columns without a given role keep role 0 and dates not given stay zero.
    ImportProfileRecord profile{};
    profile.fileType = kFileTypes.at(type_);
    profile.fileDateOrder = kDateOrders.at(dateOrder_);
    // Without --separator a tsv file gets the tab and every other type the semicolon. A separator
    // that is given wins, even for tsv.
    profile.separator =
        separator_.empty()
            ? (profile.fileType == kFileTypeTsv ? kSeparatorTab : kSeparatorSemicolon)
            : kSeparators.at(separator_);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        profile.columnRoles[i] = static_cast<std::uint8_t>(columns_[i]);
    profile.scope = kScopes.at(scope_);
    // The tests stop at the first bad date, so only that one is reported.
    if (!DateValue(lastImport_, "--last-import", profile.lastImportTime, err) ||
        !DateValue(from_, "--from", profile.fromDate, err) ||
        !DateValue(to_, "--to", profile.toDate, err))
        return 2;

    SystemPlatform system(ToolFolders(root), now);
    Platform& platform = system.platform();
    if (!platform.files.Exists(file_)) {
        err << "tbk: " << file_ << ": no such file\n";
        return 1;
    }

    // Declared before staging, so staging is destroyed first and the folder is removed after it.
    // The destructor also covers the early returns below.
    TemporaryFolder folder;
    if (folder.path().empty()) {
        err << "tbk: cannot make a temporary folder for the staging file\n";
        return 1;
    }
    ImportStaging staging(platform.files, folder.path() + "/" + kStagingName);
    if (!staging.Create(profile)) {
        err << FileErrorMessage(staging.LastError(), true) << "\n";
        return 1;
    }
    // ReadBankFile reaches the staging file through this sink, which the context carries by
    // pointer, so sink and staging must both outlive the call.
    StagingSink sink(staging);
    BankReadContext context{platform.clock.Now(), platform.regional, &sink};
    CsvFileReader csv;
    // The result is not judged yet: when staging fails part way, the rows staged before that are
    // still shown, and the failure is reported at the end.
    const BankReadResult result = ReadBankFile(platform.files, file_, profile, context, csv);
    // Closed before ForEachStaged opens the same files for reading. A failed close is remembered
    // and reported after the rows.
    const bool closed = staging.Close();

    // The rows are printed as they are read back from the staging files.
    unsigned printed = 0;
    // The outer object is written by hand around the rows, so that the list need not be built in
    // memory. The count can come first because the reading is already over.
    if (asJson_)
        out << "{\n  \"count\": " << result.count << ",\n  \"staged\": [";
    const bool readBack =
        ForEachStaged(platform, staging.Paths(), err, [&](const ImportedOperationRecord& record) {
            const json row = StagedJson(record);
            // The separator goes before each row, a bare newline for the first and a comma with a
            // newline for the rest, so no comma trails whichever row turns out to be the last.
            if (asJson_)
                out << (printed == 0 ? "\n" : ",\n")
                    << Indented(row.dump(2, ' ', false, json::error_handler_t::replace), 4);
            else
                PrintPlainRow(row, out);
            // Counts rows read back, a different figure from result.count, which comes from the
            // bank file reader. It also tells the JSON branches whether a row has been written.
            ++printed;
        });
    // Runs even when reading back failed, so the brackets are closed in that case too. With no
    // rows the list comes out as [].
    if (asJson_)
        out << (printed == 0 ? "]" : "\n  ]") << "\n}\n";
    else
        out << "count " << result.count << ", staged " << printed << "\n";
    // Comes after the last read of the staging files and before the returns below, so failed runs
    // pass through it as well.
    staging.Remove();
    // ForEachStaged has already written the reason to err.
    if (!readBack)
        return 1;
    if (result.stagingFailed || !closed) {
        err << "tbk: the staging file refused an operation after " << printed
            << " were staged; the reading stopped there (" << staging.LastError().fileName
            << " could not be written, code " << static_cast<int>(staging.LastError().cause)
            << ")\n";
        return 1;
    }
    return 0;
}

} // namespace tb
