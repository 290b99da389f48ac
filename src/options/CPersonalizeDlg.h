// The account preferences screen (dialog 143): per account, the entry currency, default mode,
// operation alert, synchronisation and balance alert; saved on every change of account and on OK.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"
#include "options/AccountPreferences.h"

namespace tb {

class CPersonalizeDlg final : public ScreenFrame {
  public:
    CPersonalizeDlg(DialogBackend& backend, CTallyApp& app);

  protected:
    void OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    void OnTap(int id) override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    void ShowAccount();
    // The alert's controls for the alert state; the field's text only with `limitText`.
    void ShowAlert(const OverdraftAlert& alert, bool limitText);
    void ApplyAlertShape();
    AccountPreferences ReadForm() const;
    // Writes the shown account; false (the ledger's message shown) when the write failed.
    bool SaveShown();

    CTallyApp& app_;
    TableRows accounts_;
    TableRows modes_;
    std::uint32_t shownKey_ = 0;
    int shownPosition_ = 0;
    bool plus_ = false;
    bool above_ = false;
};

} // namespace tb
