// The monthly variation screen (dialog 273): twelve amounts of a monthly budget, from the
// current month on.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CVariationDlg final : public ScreenFrame {
  public:
    CVariationDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t typeKey,
                  const TypeRecord& type);

    // The copy of the type; after OK, with its new month factors.
    const TypeRecord& record() const { return record_; }

  protected:
    void OnInitDialog() override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    CTallyApp& app_;
    std::uint32_t typeKey_;
    TypeRecord record_;
    int currentMonth_ = 1;
};

} // namespace tb
