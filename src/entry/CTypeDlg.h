// The type screen (dialog 131): creates or edits an expense or income type and its budget, or, in
// its budget form, walks through the types of one table editing only their budgets.
#pragma once

#include <cstdint>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

enum class TypeForm { New = 0, Set = 1, Budget = 2 };

class CTypeDlg final : public ScreenFrame {
  public:
    // typeKey 0 with the new form; the type to edit (or to start the budget walk on) otherwise.
    CTypeDlg(DialogBackend& backend, CTallyApp& app, bool income, TypeForm form,
             std::uint32_t typeKey);

    // After OK: the key of the type written.
    std::uint32_t typeKey() const { return typeKey_; }
    const TypeRecord& record() const { return record_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnOK() override;

  private:
    TableId Table() const;
    void ShowRecord();
    void ApplyPeriod(bool showBudget);
    void SwitchType(int position);

    CTallyApp& app_;
    bool income_;
    TypeForm form_;
    std::uint32_t typeKey_;
    TypeRecord record_{};
};

} // namespace tb
