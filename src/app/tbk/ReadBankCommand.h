// tbk read-bank: reads a bank file through a profile given on the command line and shows what
// it stages, so a profile can be checked before an import.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ledger/Records.h"

namespace tb {

class ReadBankCommand {
  public:
    // Adds the read-bank subcommand to cli.
    explicit ReadBankCommand(CLI::App& cli);
    bool Chosen() const { return command_->parsed(); }
    // Runs it with the tool's --root and --now; returns the exit status.
    int Run(const std::string& root, std::optional<LedgerDate> now, std::ostream& out,
            std::ostream& err) const;

  private:
    CLI::App* command_ = nullptr;
    std::string file_;
    std::string type_;
    std::string dateOrder_ = "dmy";
    std::string separator_;
    std::vector<int> columns_;
    std::string scope_ = "all";
    std::string lastImport_;
    std::string from_;
    std::string to_;
    bool asJson_ = false;
};

} // namespace tb
