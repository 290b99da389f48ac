// The export run shared by the Export command and tbk export.
#include "export/ExportRun.h"

#include "export/CsvExport.h"
#include "export/ExportBook.h"
#include "export/ExportPeriod.h"
#include "export/OfxExport.h"
#include "export/QifExport.h"
#include "ledger/StartUp.h"
#include "resources/HelpFile.h"

namespace tb {

namespace {

// Carries an export from the request to the user's message, with the report as the link between
// the steps. RunExport reads one book, passes it to the OFX writer or to WriteMonthlyFiles, and
// returns the report. FinishExport needs that report to decide on the archive stamp, and
// ExportDoneMessage turns it into text. A file that fails is noted and the next one is still
// tried.
constexpr std::size_t kFailuresListed = 10;

// The Full file and the month files of every account, CSV or QIF.
void WriteMonthlyFiles(CTallyApp& app, const ExportRequest& request, const ExportBook& book,
                       ExportReport& report) {
    const bool csv = request.format == kExportCsv;
    const char* extension = csv ? kCsvExtension : kQifExtension;
    // One context serves the whole run, so the list of months and the contents of the CSV files
    // are based on the same now.
    const CsvExportContext context{app.Now(), app.regional(), CsvHelpAddress(app.platform())};
    const LedgerDate firstMonth = app.HistoryStart();
    auto write = [&](const ExportAccount& account, const ExportPeriod& period,
                     const std::string& name) {
        // The whole file is built in memory first, because WriteExportFile removes the old file
        // before it writes.
        const std::string bytes =
            csv ? CsvExportWriter(book, account, period, context)
                : QifExportWriter(book, account, period, request.qifDateOrder);
        FileError error;
        const bool written =
            WriteExportFile(app.platform().files, request.folder + "/" + name, bytes, error);
        report.Note(name, written, error);
    };
    for (const ExportAccount& account : book.accounts()) {
        const std::string_view name(account.record.name,
                                    FieldLength(account.record.name, sizeof account.record.name));
        write(account, ExportPeriod::Full(), FullFileName(name, extension));
        for (const LedgerDate month :
             ExportMonths(firstMonth, account.record.creationDate, context.now))
            write(account, ExportPeriod::Month(month), MonthFileName(name, month, extension));
    }
}

} // namespace

std::uint8_t KnownExportFormat(std::uint8_t stored) {
    // A stored 7, for example, becomes 0, the CSV format.
    return stored == kExportQif || stored == kExportOfx ? stored : kExportCsv;
}

const char* ExportExtension(std::uint8_t format) {
    switch (KnownExportFormat(format)) {
    case kExportQif:
        return ".QIF";
    case kExportOfx:
        return ".OFX";
    default:
        return ".CSV";
    }
}

std::string ExportFolder(const Platform& platform) {
    return platform.folders.documents + "/" + kExportFolder;
}

std::string CsvHelpAddress(Platform& platform) {
    const auto stored = platform.registry.ReadString(kAppRegistryKey, kCsvHelpAddressValue);
    // An empty registry value counts as a missing one.
    if (stored && !stored->empty())
        return *stored;
    return HelpTopicUrl(platform.folders.program, kHelpTopicExport);
}

ExportReport RunExport(CTallyApp& app, const ExportRequest& request) {
    app.platform().files.CreateFolder(request.folder);
    const ExportBook book = ExportBook::Read(app.tables());
    ExportReport report;
    if (KnownExportFormat(request.format) == kExportOfx) {
        const OfxExportContext context{app.Now(), app.HistoryStart()};
        return OfxExportWriter(app.platform().files, request.folder, book, context,
                               app.platform().random);
    }
    ExportRequest known = request;
    // WriteMonthlyFiles compares the format with kExportCsv alone and takes anything else as QIF,
    // so an unknown value has to be mapped to CSV before the call.
    known.format = KnownExportFormat(request.format);
    WriteMonthlyFiles(app, known, book, report);
    return report;
}

WriteResult FinishExport(CTallyApp& app, const ExportReport& report) {
    // Runs before the new stamp is set, so during this pass the settings still hold the earlier
    // lastArchiveTime.
    const WriteResult maintained = app.RunMaintenance(0, nullptr);
    // A single failed file is enough to leave the old stamp in place.
    if (report.complete())
        app.settings().lastArchiveTime = app.Now();
    // The settings are saved even when maintenance failed; the maintenance error is then the one
    // returned.
    const WriteResult saved = app.SaveSettings();
    return maintained ? saved : maintained;
}

std::string ExportDoneMessage(std::uint8_t format, const std::string& folder,
                              const ExportReport& report) {
    std::string text = report.complete() ? "Export done: the " : "Export incomplete: the ";
    text += ExportExtension(format);
    text += " files are in the folder " + folder + ".";
    if (report.complete())
        return text;
    text += "\nThese files could not be written:";
    for (std::size_t i = 0; i < report.failed.size() && i < kFailuresListed; ++i) {
        const ExportFailure& failure = report.failed[i];
        text += "\n" + failure.fileName + " (error code " +
                std::to_string(static_cast<int>(failure.cause)) + ")";
    }
    // With 12 failures, ten names are listed and then "and 2 more."; with exactly ten this line is
    // left out.
    if (report.failed.size() > kFailuresListed)
        text += "\nand " + std::to_string(report.failed.size() - kFailuresListed) + " more.";
    text += "\nUntil an export is complete, old operations stay in the detailed history.";
    return text;
}

} // namespace tb
