// The currency rates screen (dialog 145): how many units of each currency make one euro. A rate
// is written when its row is left (another row chosen, or OK).
#pragma once

#include <string>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CCurrencyRatesDlg final : public ScreenFrame {
  public:
    CCurrencyRatesDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    void ShowRow();
    // Writes the shown row's rate when the field was changed to a rate above 0; false (the
    // ledger's message shown) when the write failed.
    bool SaveShown();

    CTallyApp& app_;
    int shownRow_ = 0;
    // The rate as shown: five decimals may not read back as the same float, so an unchanged text
    // stores nothing rather than a rounded rate.
    std::string shownText_;
};

} // namespace tb
