// The totals screen (dialog 139): the month so far of every account and of all accounts, two
// summaries at a time, with the grand total of the accounts the user includes.
#pragma once

#include <vector>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"
#include "ledger/Totals.h"

namespace tb {

class CTotalsDlg final : public ScreenFrame {
  public:
    CTotalsDlg(DialogBackend& backend, CTallyApp& app);

    const std::vector<TotalsEntry>& entries() const { return entries_; }
    // The entry the top block shows.
    int position() const { return position_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnScroll(int id, ScrollRequest request) override;
    void OnTap(int id) override;
    void OnDrawItem(DrawItem& item) override;
    void OnPaint(Surface& surface) override;

  private:
    int AccountCount() const { return static_cast<int>(entries_.size()) - 1; }
    void Compute();
    void ShowPage();
    void ShowBlock(int block, const TotalsEntry& entry);
    void ShowGrandTotal();
    void OnIncludeBox(int block);
    void OpenRecap(int block, bool income);

    CTallyApp& app_;
    std::vector<TotalsEntry> entries_;
    int position_ = 0;
    bool reconciledOnly_ = false;
};

} // namespace tb
