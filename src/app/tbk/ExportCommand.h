// tbk export: writes the CSV, QIF or OFX export files of a ledger without a window, as the
// Export command does, then runs the maintenance pass and stamps the archive time.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "ledger/CTallyApp.h"

namespace tb {

class ExportCommand {
  public:
    // Adds the export subcommand to cli; its FILE goes into file.
    ExportCommand(CLI::App& cli, std::string& file);
    bool Chosen() const { return command_->parsed(); }
    // Exports the open ledger of app (locked by the caller); returns the exit status: 1 when a
    // file or the ledger could not be written.
    int Run(CTallyApp& app, std::ostream& out, std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    std::string format_;
    std::string folder_;
    std::string qifDateOrder_;
};

} // namespace tb
