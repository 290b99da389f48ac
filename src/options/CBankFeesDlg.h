// The bank fee rules screen (dialog 148): the fee rule of one account and mode, saved on every
// change of account or mode and on OK; "Delete" removes it.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"
#include "options/BankFeeForm.h"

namespace tb {

class CBankFeesDlg final : public ScreenFrame {
  public:
    CBankFeesDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    void ShowRule();
    void ShowTexts(const FeeTexts& texts);
    void ShowCurrency();
    FeeTexts ReadTexts() const;
    // Writes the form as the shown pair's rule; false when the form is refused or the write
    // failed (and said so).
    bool SaveShown();

    CTallyApp& app_;
    TableRows accounts_;
    TableRows modes_;
    int shownAccount_ = 0;
    int shownMode_ = 0;
    std::uint32_t ruleKey_ = 0;
};

} // namespace tb
