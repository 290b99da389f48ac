// Control kind names and the dialog unit to pixel mapping.
#include "platform/DialogTemplate.h"

namespace tb {

namespace {

// Rounds numerator / denominator half up, for non-negative and negative values alike.
int RoundedRatio(int value, int numerator, int denominator) {
    // Everything is doubled so that half a pixel stays a whole number: 3 units at 3/2 give 3*3*2+2
    // = 20, and 20/4 = 5, which is 4.5 rounded up. The wider type keeps the product from
    // overflowing int.
    long long scaled = static_cast<long long>(value) * numerator * 2 + denominator;
    long long twice = static_cast<long long>(denominator) * 2;
    long long quotient = scaled / twice;
    // Division truncates toward zero, so a negative inexact result is lowered by one: -2 units at
    // 13/8 give -44/16 = -2, corrected to -3 for -3.25.
    if (scaled < 0 && scaled % twice != 0)
        --quotient;
    return static_cast<int>(quotient);
}

} // namespace

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Static:
        return "static";
    case ControlKind::Picture:
        return "picture";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Button:
        return "button";
    case ControlKind::OwnerDraw:
        return "ownerdraw";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Radio:
        return "radio";
    case ControlKind::DropDown:
        return "dropdown";
    case ControlKind::ListBox:
        return "listbox";
    case ControlKind::DatePicker:
        return "date";
    case ControlKind::ScrollBar:
        return "scrollbar";
    }
    return "?";
}

int UnitsToPixelsX(int units) {
    return RoundedRatio(units, 3, 2);
}

int UnitsToPixelsY(int units) {
    return RoundedRatio(units, 13, 8);
}

Rect UnitsToPixels(const UnitRect& rect) {
    int left = UnitsToPixelsX(rect.x);
    int top = UnitsToPixelsY(rect.y);
    // The width is rounded by itself, so equal widths stay equal wherever the control sits.
    return {left, top, left + UnitsToPixelsX(rect.cx), top + UnitsToPixelsY(rect.cy)};
}

} // namespace tb
