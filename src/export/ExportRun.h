// One export from start to end without a window: the files of every account in the chosen
// format, then the maintenance pass and the archive stamp, and the message that tells the user.
#pragma once

#include <cstdint>
#include <string>

#include "export/ExportFiles.h"
#include "ledger/CTallyApp.h"

namespace tb {

// SettingsRecord::exportFormat
inline constexpr std::uint8_t kExportCsv = 0;
inline constexpr std::uint8_t kExportQif = 1;
inline constexpr std::uint8_t kExportOfx = 2;

// The registry value (under the program's key) holding the web address that the last help line
// of CSV files names; without it, the installed manual's export page.
inline constexpr const char* kCsvHelpAddressValue = "CsvHelpAddress";

struct ExportRequest {
    std::uint8_t format = kExportCsv;
    std::uint8_t qifDateOrder = 0;
    std::string folder; // where the files go
};

// A stored format outside the three known ones counts as CSV.
std::uint8_t KnownExportFormat(std::uint8_t stored);
// ".CSV", ".QIF" or ".OFX".
const char* ExportExtension(std::uint8_t format);
// The export folder of the documents folder.
std::string ExportFolder(const Platform& platform);
std::string CsvHelpAddress(Platform& platform);

// Writes the files: for CSV and QIF each account's Full file and its month files from the start
// of the history (or its creation month), for OFX one statement per account. The folder is
// created when missing. Files that cannot be written are in the report; the rest are written.
ExportReport RunExport(CTallyApp& app, const ExportRequest& request);

// After the files: the maintenance pass over all accounts without its prompt, and, when every
// file was written, lastArchiveTime stamped (the month roll-over discards old operations only
// once they are archived), the settings saved. The first write that failed, if any.
[[nodiscard]] WriteResult FinishExport(CTallyApp& app, const ExportReport& report);

// The message that ends an export: the format's extension and the folder, and the files that
// could not be written.
std::string ExportDoneMessage(std::uint8_t format, const std::string& folder,
                              const ExportReport& report);

} // namespace tb
