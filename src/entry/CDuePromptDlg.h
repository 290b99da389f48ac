// The due prompt (dialog 302): asks whether an operation that fell due stays or is deleted.
#pragma once

#include <string>

#include "frame/ScreenFrame.h"
#include "ledger/DuePrompt.h"

namespace tb {

class CDuePromptDlg final : public ScreenFrame, public DuePrompt {
  public:
    CDuePromptDlg(DialogBackend& backend, Platform& platform);

    // Shows the operation's text modally; only the Delete button drops it. OK, Escape and closing
    // the window keep it: a prompt closed without a choice must not delete anything.
    bool Keep(const std::string& text) override;

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnCancel() override;

  private:
    std::string text_;
};

} // namespace tb
