// tbk chart: the figures of the chart a recap of types opens: its slots with their shares and
// budgets over the period, and each slot's evolution point by point.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "app/tbk/ReviewOptions.h"
#include "ledger/CTallyApp.h"

namespace tb {

class ChartCommand {
  public:
    // Adds the chart subcommand to cli; its FILE goes into file.
    ChartCommand(CLI::App& cli, std::string& file);
    bool Chosen() const { return command_->parsed(); }
    // Prints the chart's figures of the open ledger of app; returns the exit status.
    int Run(CTallyApp& app, std::ostream& out, std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    PeriodOptions period_;
    bool asJson_ = false;
};

} // namespace tb
