// The popup that asks whether expense or income types (or budgets) are meant (dialog 327).
#pragma once

#include "frame/ScreenFrame.h"

namespace tb {

enum class TypeKindForm { Types = 0, Budgets = 1 };

inline constexpr int kTypeKindExpense = 0;
inline constexpr int kTypeKindIncome = 1;
inline constexpr int kTypeKindNone = -1;

class CTypeKindDlg final : public ScreenFrame {
  public:
    CTypeKindDlg(DialogBackend& backend, Platform& platform, TypeKindForm form);

    // kTypeKindExpense, kTypeKindIncome, or kTypeKindNone when closed without a choice.
    int choice() const { return choice_; }

  protected:
    void OnCommand(int id) override;
    // Enter closes the popup without a choice.
    void OnOK() override;

  private:
    int choice_ = kTypeKindNone;
};

} // namespace tb
