// tbk totals: the month-to-date totals of every account and of all accounts, as the Totals screen
// shows them.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "ledger/CTallyApp.h"

namespace tb {

class TotalsCommand {
  public:
    // Adds the totals subcommand to cli; its FILE goes into file.
    TotalsCommand(CLI::App& cli, std::string& file);
    bool Chosen() const { return command_->parsed(); }
    // Prints the totals of the open ledger of app; returns the exit status.
    int Run(CTallyApp& app, std::ostream& out, std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    bool reconciledOnly_ = false;
    std::string currency_;
    bool asJson_ = false;
};

} // namespace tb
