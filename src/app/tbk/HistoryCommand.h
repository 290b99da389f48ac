// tbk history: one account's month-end balances over the past year, as the History screen lists
// them, for scripts and for checking.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "ledger/Records.h"

namespace tb {

class HistoryCommand {
  public:
    // Adds the history subcommand to cli.
    explicit HistoryCommand(CLI::App& cli);
    bool Chosen() const { return command_->parsed(); }
    // Runs it with the tool's --root and --now; returns the exit status.
    int Run(const std::string& root, std::optional<LedgerDate> now, std::ostream& out,
            std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    std::string file_;
    std::string account_;
    std::string currency_;
    bool asJson_ = false;
};

} // namespace tb
