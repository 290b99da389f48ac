// The payment mode screen (dialog 132): creates or edits a mode of payment.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CModeDlg final : public ScreenFrame {
  public:
    // modeKey 0 creates a new mode; after OK, modeKey() is the key of the mode written.
    CModeDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t modeKey);

    std::uint32_t modeKey() const { return modeKey_; }

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    CTallyApp& app_;
    std::uint32_t modeKey_ = 0;
};

} // namespace tb
