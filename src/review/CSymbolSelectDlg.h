// The selection by symbol popup (dialog 152): eight buttons, each ticking the rows of some
// statuses; Enter closes it with no choice.
#pragma once

#include <optional>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"
#include "review/EditListRules.h"

namespace tb {

class CSymbolSelectDlg final : public ScreenFrame {
  public:
    CSymbolSelectDlg(DialogBackend& backend, CTallyApp& app);

    // The button chosen; nothing when the popup was closed otherwise.
    std::optional<SymbolChoice> choice() const { return choice_; }

  protected:
    void OnCommand(int id) override;

  private:
    std::optional<SymbolChoice> choice_;
};

} // namespace tb
