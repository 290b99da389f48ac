// tbk recap: a period's income or expenses by type, by mode, or the occurrences of one type, as
// the Recap screen shows them.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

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
    std::string from_;
    std::string to_;
    std::string account_;
    bool income_ = false;
    bool reconciledOnly_ = false;
    std::string by_ = "type";
    std::string type_;
    std::string currency_;
    bool asJson_ = false;
};

} // namespace tb
