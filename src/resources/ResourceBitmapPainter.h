// The program's own bitmaps (resources/Bitmaps) behind the backends' BitmapPainter.
#pragma once

#include "platform/BitmapPainter.h"

namespace tb {

class ResourceBitmapPainter final : public BitmapPainter {
  public:
    bool Paint(Surface& surface, int bitmapId) const override;
    std::optional<BitmapSize> Size(int bitmapId) const override;
};

} // namespace tb
