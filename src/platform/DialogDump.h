// The state of a dialog's controls as JSON: what the replay "dump" step logs and tests compare.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/Dialog.h"

namespace tb {

// Log lines and dumps keep their keys in the order written ("event" first).
using LogEvent = nlohmann::ordered_json;

// Colours as "#rrggbb".
std::string FormatColor(Rgb color);

// One control: id, kind, text, visible, enabled, and what its kind has (items and selection,
// checked, date, scroll range/page/position, text colour, limit, caret, bitmap); owner-drawn
// controls add "drawing", the display list of their owner-draw handler. A secret field shows
// kHiddenText for any text it holds, and no caret.
LogEvent DumpControl(Dialog& dialog, const Control& control);

// {"dialog": id, "caption": ..., "focus": id, "timers": [{"id", "ms"}...], "controls": [...]}
LogEvent DumpDialog(Dialog& dialog);

} // namespace tb
