// The password popup (dialog 297): the device password opens the lock of private screens.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

// The right device password clears the lock, a wrong one is told; both close the popup. After
// wrong passwords the check waits (PasswordAttempts) with the field and OK disabled. The typed
// text leaves the field at the check, and no log or dump shows it.
class CPasswordDlg final : public ScreenFrame {
  public:
    CPasswordDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int timerId) override;

  private:
    void CheckPassword();

    CTallyApp& app_;
};

} // namespace tb
