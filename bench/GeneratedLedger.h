// The large ledger of the benchmarks, generated once in a temporary folder removed at exit.
#pragma once

#include <filesystem>
#include <string>

#include "platform/PosixFileSystem.h"
#include "platform/Random.h"

namespace tb {

class GeneratedLedger {
  public:
    // Generates the ledger in a fresh folder under parent; the process ends when it cannot.
    explicit GeneratedLedger(const std::filesystem::path& parent);
    ~GeneratedLedger();
    GeneratedLedger(const GeneratedLedger&) = delete;
    GeneratedLedger& operator=(const GeneratedLedger&) = delete;

    const std::string& path() const { return path_; }
    // A fresh copy of the ledger to change, in the same folder.
    std::string Copy(const char* name) const;

    PosixFileSystem files;
    MersenneRandom random{2004};

  private:
    std::string folder_;
    std::string path_;
    bool ownsFolder_ = false;
};

} // namespace tb
