// The password popup (dialog 297): the device password opens the lock of private screens.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CPasswordDlg final : public ScreenFrame {
  public:
    CPasswordDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    CTallyApp& app_;
};

} // namespace tb
