// The export screen (dialog 307): the format of the export and the QIF date order, both kept in
// the settings as soon as they are chosen.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CExportDlg final : public ScreenFrame {
  public:
    CExportDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

  private:
    // Shows the date order only for QIF.
    void ShowDateOrder();

    CTallyApp& app_;
};

} // namespace tb
