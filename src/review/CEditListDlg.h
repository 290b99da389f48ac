// The edit list (dialog 137): the operations of a month for one account or all, ten rows at a
// time, sortable by column, with status symbols, ticks and their sum, the reconciled state behind
// a padlock, a short detail popup and the modify screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"
#include "review/EditListRules.h"

namespace tb {

class CEditListDlg final : public ScreenFrame {
  public:
    // accountKey 0 lists every account. Only the month and year of `viewed` count; bounded lists
    // that month alone, otherwise the month and everything after it.
    CEditListDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t accountKey,
                 LedgerDate viewed, bool bounded);

    // The rows in display order, and the first one shown.
    const std::vector<EditListEntry>& entries() const { return entries_; }
    int firstShown() const { return firstShown_; }
    const SortStates& sortStates() const { return sorts_; }

    // The controls the detail popup covers: the account list, the remained figure, the padlock
    // and the column headers.
    static constexpr std::size_t kUnderDetailCount = 21;

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnScroll(int id, ScrollRequest request) override;
    void OnTap(int id) override;
    void OnTimer(int timerId) override;
    void OnDrawItem(DrawItem& item) override;

  private:
    // Reads the entries of the account chosen afresh; ticks are cleared.
    void Load();
    void ShowRemained(std::uint32_t accountKey, Amount remained);
    void SortAndShow();
    void FillLists();
    void DrawRows();
    void HideRow(int row);
    void ShowHeaders();
    void UpdateSum();
    void OnHeader(SortColumn column);
    void OnSymbol(int row);
    void OnLineSelected(int id);
    // The detail popup covers the controls under it while it is shown.
    void ShowDetail(const std::string& text);
    void HideDetail();
    void DrawDetail(DrawItem& item);
    void OnCurrencyChange();
    void OnSymbolSelect();
    void Open(std::size_t entry);
    // The entry under row k of the rows shown; false past the last entry.
    bool EntryOfRow(int row, std::size_t& entry) const;

    CTallyApp& app_;
    std::uint32_t accountKey_;
    LedgerDate viewed_;
    bool bounded_;
    TableRows accounts_;
    std::uint32_t currency_ = 0;
    LedgerTerms terms_;
    EditListNames names_;
    std::vector<EditListEntry> entries_;
    int firstShown_ = 0;
    SortStates sorts_ = InitialSortStates();
    bool lockClosed_ = true;
    std::array<bool, kUnderDetailCount> underDetail_{};
    Amount remained_ = 0; // the figure beside the box, in the display currency
};

} // namespace tb
