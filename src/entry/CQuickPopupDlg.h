// The quick popup (dialog 278) in its three forms: the budget gauge after a validated operation,
// the income type picker of a transfer's destination half, and a message that closes by itself.
#pragma once

#include <cstdint>
#include <string>

#include "entry/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

enum class QuickPopupForm { BudgetGauge = 0, TransferType = 1, Message = 2 };

class CQuickPopupDlg final : public ScreenFrame {
  public:
    CQuickPopupDlg(DialogBackend& backend, CTallyApp& app, QuickPopupForm form);

    // The type name (gauge) or the message (message form).
    void SetPopupText(std::string text) { text_ = std::move(text); }
    // The message form's title; 0 gives "Import".
    void SetTitleId(int titleId) { titleId_ = titleId; }
    void SetPercent(int percent) { percent_ = percent; }

    // The income type picked. Closed before a pick, the picker gives the type its list shows
    // (the first one unless another was selected), so a destination half always has a type.
    std::uint32_t chosenTypeKey() const { return chosenTypeKey_; }

    static constexpr int kCloseTimer = 1;
    static constexpr int kShownMilliseconds = 1800;
    static constexpr int kAfterPickMilliseconds = 1200;

  protected:
    void OnInitDialog() override;
    void OnDropDownClosed(int id) override;
    void OnTimer(int timerId) override;
    void OnPaint(Surface& surface) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void FillTypes();
    void TakeShownType();
    // The income type list screen (CListEditDlg) comes with later work; the key chosen there.
    std::uint32_t RunTypeList();

    CTallyApp& app_;
    QuickPopupForm form_;
    std::string text_;
    int titleId_ = 0;
    int percent_ = 0;
    std::uint32_t chosenTypeKey_ = 0;
};

} // namespace tb
