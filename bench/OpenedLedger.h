// The benchmarks' large ledger opened once for the run, at the time it was generated for.
#pragma once

#include <memory>

#include "GeneratedLedger.h"
#include "ledger/CTallyApp.h"
#include "platform/Platform.h"

namespace tb {

class OpenedLedger {
  public:
    // Opened as the program opens it (ledger checks included), for the screens' benchmarks.
    static OpenedLedger& ForWriting();
    // Opened only to read, as tbk opens it.
    static OpenedLedger& ForReading();

    // Nothing when the ledger could not be opened.
    CTallyApp* app() { return opened_ ? app_.get() : nullptr; }
    InputPanel& inputPanel() { return system_.platform().inputPanel; }

  private:
    explicit OpenedLedger(bool forReading);

    GeneratedLedger large_;
    SystemPlatform system_;
    std::unique_ptr<CTallyApp> app_;
    bool opened_ = false;
};

} // namespace tb
