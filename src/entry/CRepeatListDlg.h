// The repeat list (dialog 134): the operations that carry a series on, five at a time, for one
// account or all, amounts in a chosen currency; each row opens the modify screen.
#pragma once

#include <cstdint>
#include <vector>

#include "entry/RepeatListRules.h"
#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CRepeatListDlg final : public ScreenFrame {
  public:
    CRepeatListDlg(DialogBackend& backend, CTallyApp& app);

    // The operations listed, and the first one shown in the rows.
    const std::vector<RepeatEntry>& entries() const { return entries_; }
    int firstShown() const { return firstShown_; }

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnScroll(int id, ScrollRequest request) override;
    void OnTap(int id) override;
    void OnDrawItem(DrawItem& item) override;

  private:
    // Collects the entries of the filter again and shows them from the first.
    void ShowEntries();
    void PaintRows();
    void OnAccountChange();
    void OpenRow(int row);

    CTallyApp& app_;
    TableRows accounts_;       // the account list's rows, before its "All"
    std::uint32_t filter_ = 0; // an account key; 0 lists every account
    std::vector<RepeatEntry> entries_;
    int firstShown_ = 0;
};

} // namespace tb
