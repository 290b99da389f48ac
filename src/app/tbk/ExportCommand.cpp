// tbk export: the export run of the Export command with the format and folder from the command
// line.
#include "app/tbk/ExportCommand.h"

#include <map>

#include "export/ExportRun.h"
#include "export/QifExport.h"

namespace tb {

namespace {

// The keys are also the words --format accepts: IsMember checks the option against them, so the
// at() lookup in Run finds an entry. A format added here is accepted and looked up without another
// change in this file.
const std::map<std::string, std::uint8_t> kFormats = {
    {"csv", kExportCsv}, {"qif", kExportQif}, {"ofx", kExportOfx}};
const std::map<std::string, std::uint8_t> kQifDateOrders = {{"dmy", kQifDayMonthYear},
                                                            {"mdy", kQifMonthDayYear}};

} // namespace

ExportCommand::ExportCommand(CLI::App& cli, std::string& file) {
    command_ = cli.add_subcommand(
        "export", "write the export files of every account, as the Export command does");
    command_->add_option("FILE", file, "the ledger")->required();
    command_->add_option("--format", format_, "csv, qif or ofx")
        ->required()
        ->check(CLI::IsMember(kFormats));
    command_->add_option("--to", folder_, "the folder (default: the export folder)");
    command_
        ->add_option("--qif-date-order", qifDateOrder_,
                     "dmy or mdy (default: the order last chosen on the export screen)")
        ->check(CLI::IsMember(kQifDateOrders));
}

int ExportCommand::Run(CTallyApp& app, std::ostream& out, std::ostream& err) const {
    ExportRequest request;
    request.format = kFormats.at(format_);
    // An omitted --qif-date-order leaves the string empty, which is no key of the map, so it has
    // to be tested before at(), which throws on a missing key.
    request.qifDateOrder =
        qifDateOrder_.empty() ? app.settings().qifDateOrder : kQifDateOrders.at(qifDateOrder_);
    request.folder = folder_.empty() ? ExportFolder(app.platform()) : folder_;
    // Leaves before RunExport and FinishExport, so an empty ledger gets no files and no finishing
    // pass, and still counts as success.
    if (app.counts().operations == 0) {
        out << "nothing exported: the ledger holds no operation\n";
        return 0;
    }
    const ExportReport report = RunExport(app, request);
    // Runs even when some files failed, since it takes the report with its failures.
    const WriteResult finished = FinishExport(app, report);
    out << ExportDoneMessage(request.format, request.folder, report) << "\n";
    out << report.written << " files written, " << report.failed.size() << " not written\n";
    if (!finished)
        err << "tbk: " << finished.Message() << "\n";
    // With three files written and one failed the status is 1, even if the finishing pass
    // succeeded.
    return report.complete() && finished ? 0 : 1;
}

} // namespace tb
