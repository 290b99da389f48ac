// Tab stops in template order.
#include "platform/TabOrder.h"

#include <algorithm>

namespace tb {

// Decides from a control's style, kind and state whether Tab can stop on it, and walks the
// dialog's control list to find such stops. The style flags are tested before the kind, and the
// no-stop flag wins when both are set. Nothing is cached: visible and enabled are read again on
// each call, so a control hidden in between drops out of the next walk.
bool TakesFocus(const Control& control) {
    if (control.style & kStyleNoTabStop)
        return false;
    if (control.style & kStyleTabStop)
        return true;
    switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::Button:
    case ControlKind::OwnerDraw:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::DropDown:
    case ControlKind::ListBox:
    case ControlKind::DatePicker:
        return true;
    case ControlKind::Static:
    case ControlKind::Picture:
    case ControlKind::ScrollBar:
        return false;
    }
    return false;
}

bool IsTabStop(const Control& control) {
    return control.visible && control.enabled && TakesFocus(control);
}

bool IsPressable(const Control& control) {
    switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::OwnerDraw:
    case ControlKind::Picture:
    case ControlKind::Static:
        return true;
    default:
        return false;
    }
}

std::vector<int> TabOrder(const Dialog& dialog) {
    std::vector<int> stops;
    for (const Control& control : dialog.controls()) {
        if (IsTabStop(control))
            stops.push_back(control.id);
    }
    return stops;
}

int NextTabStop(const Dialog& dialog, int from, bool backward) {
    const std::vector<Control>& controls = dialog.controls();
    const int count = static_cast<int>(controls.size());
    auto at = std::find_if(controls.begin(), controls.end(),
                           [from](const Control& control) { return control.id == from; });
    // Without a place to start, the walk starts just outside either end.
    int start =
        at == controls.end() ? (backward ? count : -1) : static_cast<int>(at - controls.begin());
    const int step = backward ? -1 : 1;
    // The last round comes back to a `from` that was found, so a lone stop follows itself. An
    // empty dialog skips the loop and its division by zero.
    for (int moved = 1; moved <= count; ++moved) {
        // Adding count repairs a negative remainder: with 4 controls, start 0 and step -1, -1 % 4
        // is -1 and (-1 + 4) % 4 is 3.
        int index = ((start + step * moved) % count + count) % count;
        if (IsTabStop(controls[index]))
            return controls[index].id;
    }
    return kNoFocus;
}

int FirstFieldStop(const Dialog& dialog) {
    for (const Control& control : dialog.controls()) {
        if (IsTabStop(control) && !IsPressable(control))
            return control.id;
    }
    return kNoFocus;
}

} // namespace tb
