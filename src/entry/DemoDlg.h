// A demonstration screen that uses every control kind of the toolkit; `tallybook --replay` opens
// it until the real start-up takes its place.
#pragma once

#include <string>
#include <vector>

#include "frame/ScreenFrame.h"

namespace tb {

class CDemoDlg final : public ScreenFrame {
  public:
    CDemoDlg(DialogBackend& backend, Platform& platform);

    // The rows of the scrolled panel, and the first one shown.
    static constexpr int kRowCount = 12;
    int topRow() const { return topRow_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnDateClosed(int id) override;
    void OnTimer(int timerId) override;
    void OnScroll(int id, ScrollRequest request) override;
    void OnDrawItem(DrawItem& item) override;

  private:
    void ShowAmount();
    void DrawRows(DrawItem& item);
    void ChooseAndExport(bool save);

    int topRow_ = 0;
    LedgerDate shownDate_ = 0;
};

// Digits with at most one '.' and at most two decimals; an empty text passes.
bool IsDemoAmountText(const std::string& text);

} // namespace tb
