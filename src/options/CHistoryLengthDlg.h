// The history length screen (dialog 144): how many months of detailed history are kept. The
// length changes the settings in memory, written back at the end of the run.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CHistoryLengthDlg final : public ScreenFrame {
  public:
    CHistoryLengthDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    CTallyApp& app_;
};

} // namespace tb
