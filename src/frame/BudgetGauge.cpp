// The budget gauge: value, colour and fonts from the percent, drawn at fixed pixel places.
#include "frame/BudgetGauge.h"

#include "platform/Control.h"
#include "resources/ids/QuickPopupDlgIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Computes and paints the budget gauge in two steps. BudgetGaugeFigures turns the percent and the
// type name into a value, a colour, font heights and a label without drawing, and PaintBudgetGauge
// puts those on the surface in fixed rectangles: the value on the right, the name above the label
// on the left.
constexpr int kFullBudget = 100;
constexpr int kSmallValueFrom = 10000;
constexpr int kValueHeight = 40;
constexpr int kSmallValueHeight = 24;
constexpr int kNameHeight = 24;
constexpr int kLongNameHeight = 18;
constexpr int kLongNameFrom = 10; // characters
constexpr int kLabelHeight = 24;

constexpr Rect kValueRect{110, 32, 230, 69};
constexpr Rect kNameRect{2, 32, 100, 50};
constexpr Rect kLabelRect{2, 52, 100, 70};

} // namespace

GaugeFigures BudgetGaugeFigures(int percent, const std::string& typeName) {
    GaugeFigures figures;
    // Exactly 100 still counts as within and shows 0 in blue; 130 shows an excess of 30 in red.
    const bool within = percent <= kFullBudget;
    figures.value = within ? kFullBudget - percent : percent - kFullBudget;
    figures.color = within ? kGaugeBlue : kRed;
    // The threshold applies to the percent used, not to the number shown: 10000 already takes the
    // small font although the gauge then shows 9900.
    figures.valueHeight = percent >= kSmallValueFrom ? kSmallValueHeight : kValueHeight;
    figures.nameHeight = CharacterCount(typeName) >= kLongNameFrom ? kLongNameHeight : kNameHeight;
    figures.labelId = within ? QuickPopupDlg::kNetText : QuickPopupDlg::kExcessText;
    return figures;
}

void PaintBudgetGauge(Surface& surface, const Font& font, int percent,
                      const std::string& typeName) {
    const GaugeFigures figures = BudgetGaugeFigures(percent, typeName);
    TextStyle style;
    style.font = font;
    style.font.weight = kWeightBold;
    style.color = figures.color;
    style.align = TextAlign::Center;
    // One style serves all three texts, so each height must be set just before its own Text call.
    style.font.height = figures.valueHeight;
    surface.Text(kValueRect, std::to_string(figures.value) + "%", style);
    style.font.height = figures.nameHeight;
    surface.Text(kNameRect, typeName, style);
    style.font.height = kLabelHeight;
    surface.Text(kLabelRect, LoadString(figures.labelId), style);
}

} // namespace tb
