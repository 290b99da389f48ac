// The program's own bitmaps behind the backends' BitmapPainter.
#include "resources/ResourceBitmapPainter.h"

#include "resources/Bitmaps.h"

namespace tb {

bool ResourceBitmapPainter::Paint(Surface& surface, int bitmapId) const {
    return PaintBitmap(surface, bitmapId);
}

std::optional<BitmapSize> ResourceBitmapPainter::Size(int bitmapId) const {
    return FindBitmapSize(bitmapId);
}

} // namespace tb
