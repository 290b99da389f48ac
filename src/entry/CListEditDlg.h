// The list screen (dialog 129): the names of one table (accounts, modes, expense or income
// types) with New, Set and Delete.
#pragma once

#include <cstdint>

#include "entry/ListDeletion.h"
#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"

namespace tb {

class CListEditDlg final : public ScreenFrame {
  public:
    CListEditDlg(DialogBackend& backend, CTallyApp& app, ListKind kind);

    // The key of the entry selected when the screen closed; 0 when none.
    std::uint32_t returnedKey() const { return returnedKey_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

  private:
    void Refill();
    void OnNew();
    void OnSet();
    void OnDelete();
    // The key of the selected record; 0 (after telling the user) when nothing is selected.
    std::uint32_t SelectedKeyOrTell();

    CTallyApp& app_;
    ListKind kind_;
    TableRows rows_; // the list's rows: each action on a row goes through its key
    std::uint32_t returnedKey_ = 0;
};

} // namespace tb
