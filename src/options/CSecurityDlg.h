// The lock screen (dialog 281): turns the lock of private screens on, or off with the device
// password. The lock setting lives in the settings in memory, written back at the end of the run.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CSecurityDlg final : public ScreenFrame {
  public:
    CSecurityDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

  private:
    void OnLockBox();

    CTallyApp& app_;
};

} // namespace tb
