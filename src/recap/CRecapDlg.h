// The recap screen (dialog 140): a period's income or expenses by type, by mode, or the
// occurrences of one type, with their shares; recaps opened from it stack on top of it.
#pragma once

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"
#include "ledger/Recap.h"
#include "recap/ChartGeometry.h"

namespace tb {

class CRecapDlg final : public ScreenFrame {
  public:
    // The query's display currency is the ledger's; the others are the opener's choice.
    CRecapDlg(DialogBackend& backend, CTallyApp& app, RecapQuery query);

    // The period and the reconciled-only choice as the screen closes them, for a recap opener.
    const RecapQuery& query() const { return query_; }
    const Recap& recap() const { return recap_; }
    int firstShown() const { return firstShown_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnScroll(int id, ScrollRequest request) override;
    void OnTap(int id) override;
    void OnDateClosed(int id) override;
    void OnDrawItem(DrawItem& item) override;
    // The recap changes nothing it could take back: every way out closes it as OK.
    void OnCancel() override { EndDialog(kResultOk); }

  private:
    void Prepare();
    void Compute();
    void ShowRows();
    void ShowRowPictures();
    void ScrollTo(int first);
    void OpenRow(int row);
    void OpenChart(ChartKind kind);
    // Runs a recap opened from this one, then takes over its period and reconciled-only choice.
    void RunNested(const RecapQuery& query);

    CTallyApp& app_;
    RecapQuery query_;
    Recap recap_;
    int firstShown_ = 0;
};

} // namespace tb
