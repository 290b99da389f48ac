// The quick popup in its three forms: the budget gauge after a validated operation, the income
// type picker of a transfer's destination half, and a message that closes by itself.
#pragma once

#include <cstdint>
#include <string>

#include "frame/ModifiableList.h"
#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

enum class QuickPopupForm { BudgetGauge = 0, TransferType = 1, Message = 2 };

class CQuickPopupDlg final : public ScreenFrame {
  public:
    // The picker's "-Modify-" entry opens `typeEditor`, the income type list.
    CQuickPopupDlg(DialogBackend& backend, CTallyApp& app, QuickPopupForm form,
                   ModifiableList::Editor typeEditor = {});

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
    void TakeShownType();

    CTallyApp& app_;
    QuickPopupForm form_;
    ModifiableList types_;
    ModifiableList::Editor typeEditor_;
    std::string text_;
    int titleId_ = 0;
    int percent_ = 0;
    std::uint32_t chosenTypeKey_ = 0;
};

} // namespace tb
