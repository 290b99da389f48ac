// The History screen (dialog 138): one account's month-end balances over the past year, newest
// first, in the display currency; months inside the detailed history open the edit list.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"
#include "ledger/MonthHistory.h"

namespace tb {

class CHistoryDlg final : public ScreenFrame {
  public:
    CHistoryDlg(DialogBackend& backend, CTallyApp& app);

    const MonthHistory& history() const { return history_; }

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnTap(int id) override;

  private:
    // Computes the listing of the account chosen in the currency chosen, from the records.
    void ShowListing();
    void OpenMonth(int row);

    CTallyApp& app_;
    TableRows accounts_;
    std::uint32_t currency_ = 0;
    MonthHistory history_;
};

} // namespace tb
