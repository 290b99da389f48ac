// The chart screen (dialog 195): a recap's largest types as a stacked bar, bars of shares, bars
// against budgets or curves over the period, with the chosen type's sum, share and budget.
#pragma once

#include <optional>
#include <vector>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"
#include "ledger/ChartFigures.h"
#include "recap/ChartGeometry.h"

namespace tb {

// What the recap hands the chart.
struct ChartInputs {
    RecapQuery query; // period, direction, account, reconciled only
    ChartKind kind = ChartKind::Pile;
    Amount total = 0;
    std::vector<ChartSlot> chartSlots;
};

class CChartDlg final : public ScreenFrame {
  public:
    CChartDlg(DialogBackend& backend, CTallyApp& app, ChartInputs inputs);

    ChartKind kind() const { return kind_; }
    std::size_t selectedSlot() const { return slot_; }
    std::size_t selectedPoint() const { return point_; }
    const std::vector<ChartSlot>& chartSlots() const { return inputs_.chartSlots; }
    Amount total() const { return inputs_.total; }
    const std::vector<EvolutionSeries>& series() const { return series_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnTap(int id) override;
    bool OnTapPoint(Point point) override;
    void OnTimer(int timerId) override;
    void OnPaint(Surface& surface) override;
    void OnDrawItem(DrawItem& item) override;

  private:
    // Lays the chart out again from the figures and fills the information fields.
    void Refresh();
    void Select(std::size_t slot, std::size_t point);
    void ChangeKind(ChartKind kind);
    void OpenBudget();
    void ShowInfo();
    // The selected slot's type, when it is one with a budget.
    std::optional<TypeRecord> BudgetedType(std::size_t slot) const;
    std::optional<Amount> SlotBudget(std::size_t slot) const;
    Amount BudgetFactor(const TypeRecord& type) const;
    bool BudgetPanelShown() const;
    std::vector<Amount> Sums() const;

    void PaintAxes(Surface& surface) const;
    void PaintPile(Surface& surface) const;
    void PaintBars(Surface& surface) const;
    void PaintEvolution(Surface& surface);
    void PaintInfo(Surface& surface) const;
    void PaintScaleBox(Surface& surface);

    CTallyApp& app_;
    ChartInputs inputs_;
    ChartKind kind_;
    std::size_t slot_ = 0;
    std::size_t point_ = 0;
    int scaleBox_ = 0; // the scale line whose value shows, 0 for none

    std::vector<PilePiece> pile_;
    std::vector<Rect> bars_;
    std::vector<Rect> hits_; // where a tap chooses each bar's slot
    BudgetLayout budgets_;
    std::vector<EvolutionSeries> series_; // built once per currency and budget
    Amount evolutionMaximum_ = 1;
    std::vector<std::vector<Point>> curves_;
};

} // namespace tb
