// The deferred debit screen (dialog 149): the day of the month a mode's payments are debited on
// and the delay before it; saved on every change of mode and on OK.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CDelayedPaymentDlg final : public ScreenFrame {
  public:
    CDelayedPaymentDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

  private:
    void ShowMode();
    void ShowDelay();
    // Writes the shown mode; false (the ledger's message shown) when the write failed.
    bool SaveShown();

    CTallyApp& app_;
    TableRows modes_;
    std::uint32_t shownKey_ = 0;
    int shownPosition_ = 0;
};

} // namespace tb
