// What the program hands the Qt backend for its looks: its bitmaps and its regional settings.
#pragma once

#include "platform/BitmapPainter.h"
#include "platform/RegionalSettings.h"

namespace tb {

struct QtLook {
    const BitmapPainter& bitmaps;
    // Date pickers show dates in its order and with its separator.
    RegionalSettings regional;
    // The bitmap of the menu bar's keyboard button; an id the painter lacks leaves it blank.
    int keyboardBitmap = 0;
};

} // namespace tb
