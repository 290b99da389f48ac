// The repetition screen (dialog 135): how often an operation repeats and how many times.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CRepeatDlg final : public ScreenFrame {
  public:
    CRepeatDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t repeatSettings,
               std::int32_t repeatCount);

    // The settings and count chosen; unchanged from the ones given unless OK was pressed.
    std::uint32_t repeatSettings() const { return repeatSettings_; }
    std::int32_t repeatCount() const { return repeatCount_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    CTallyApp& app_;
    std::uint32_t repeatSettings_ = 0;
    std::int32_t repeatCount_ = 0;
};

} // namespace tb
