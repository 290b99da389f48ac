// The first-install screen: a first installation, or a re-installation with or without the
// previous data. It has no Cancel.
#pragma once

#include "frame/ScreenFrame.h"

namespace tb {

class CFirstInstallDlg final : public ScreenFrame {
  public:
    CFirstInstallDlg(DialogBackend& backend, Platform& platform);
    // 1 first installation, 2 previous data back, 3 without the previous data.
    int choice() const { return choice_; }

  protected:
    void OnInitDialog() override;
    void OnOK() override;
    // Escape and closing the window do nothing: only OK ends the screen, with what is ticked.
    void OnCancel() override {}

  private:
    int choice_ = 1;
};

} // namespace tb
