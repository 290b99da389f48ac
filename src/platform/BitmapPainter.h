// The program's bitmaps as a backend reaches them: drawn by id on a Surface, with their sizes.
#pragma once

#include <optional>

#include "platform/Surface.h"

namespace tb {

struct BitmapSize {
    int width = 0;
    int height = 0;
};

// Handed to a backend by the program, so the toolkit layer needs no resources of its own.
class BitmapPainter {
  public:
    virtual ~BitmapPainter() = default;

    // Draws the bitmap with its top-left corner at the surface's origin, inside its size; false
    // (and nothing drawn) for an unknown id.
    virtual bool Paint(Surface& surface, int bitmapId) const = 0;
    // The size in pixels of a bitmap; nullopt for an unknown id.
    virtual std::optional<BitmapSize> Size(int bitmapId) const = 0;
};

} // namespace tb
