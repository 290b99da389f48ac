// The keyboard's walk over a dialog: which controls take the focus and in which order Tab visits
// them. Both backends follow it, so a script and the desktop window agree.
#pragma once

#include <vector>

#include "platform/Dialog.h"

namespace tb {

// The control's kind takes the keyboard focus (see kStyleTabStop and kStyleNoTabStop).
bool TakesFocus(const Control& control);
// Tab can stop on it now: it takes the focus and is visible and enabled.
bool IsTabStop(const Control& control);
// Push, owner-drawn, picture and text controls: the keyboard presses them (Enter or Space).
bool IsPressable(const Control& control);

// The controls Tab stops on now, in template order: the order the template lists them, which
// templates keep top to bottom and, on a row, left to right.
std::vector<int> TabOrder(const Dialog& dialog);
// The stop after `from` (before it when `backward`), wrapping round; `from` need not be a stop
// itself (kNoFocus starts at the first or the last). kNoFocus when the dialog has no stop.
int NextTabStop(const Dialog& dialog, int from, bool backward);
// The first stop that is no button: where the keyboard starts when the screen chose no field.
int FirstFieldStop(const Dialog& dialog);

} // namespace tb
