// tbk recap: a period's income or expenses by type, by mode, or the occurrences of one type, as
// the Recap screen shows them.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "app/tbk/ReviewOptions.h"
#include "ledger/CTallyApp.h"

namespace tb {

class RecapCommand {
  public:
    // Adds the recap subcommand to cli; its FILE goes into file.
    RecapCommand(CLI::App& cli, std::string& file);
    bool Chosen() const { return command_->parsed(); }
    // Prints the recap of the open ledger of app; returns the exit status.
    int Run(CTallyApp& app, std::ostream& out, std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    PeriodOptions period_;
    std::string by_ = "type";
    std::string type_;
    bool asJson_ = false;
};

} // namespace tb
