// The budget gauge of the quick popup: what it shows for a percent of the period budget used,
// and its painting.
#pragma once

#include <string>

#include "platform/Surface.h"

namespace tb {

struct GaugeFigures {
    int value = 0;       // what is left (100 - p) or the excess (p - 100), in percent
    Rgb color;           // blue while within the budget, red past it
    int valueHeight = 0; // font height of the value
    int nameHeight = 0;  // font height of the type name
    int labelId = 0;     // "Net" or "Excess"
};

inline constexpr Rgb kGaugeBlue{30, 10, 255};

GaugeFigures BudgetGaugeFigures(int percent, const std::string& typeName);

// Paints the gauge on the popup's surface (pixels of the popup).
void PaintBudgetGauge(Surface& surface, const Font& font, int percent, const std::string& typeName);

} // namespace tb
