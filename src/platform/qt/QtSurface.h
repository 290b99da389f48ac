// The Surface of owner-drawn controls and bitmaps over a QPainter.
#pragma once

#include <QPainter>

#include "platform/BitmapPainter.h"
#include "platform/Surface.h"

namespace tb {

// Lets the dialog's drawing code and the bitmap painter draw on a QPainter through the Surface
// interface. It owns nothing: the painter and the bitmaps are held by reference and must outlive
// it, as in the owner-draw widget's paint event, which builds one for a single paint.
class QtSurface final : public Surface {
  public:
    // Bitmaps are drawn by `bitmaps`, the program's own.
    QtSurface(QPainter& painter, const BitmapPainter& bitmaps)
        : painter_(painter), bitmaps_(bitmaps) {}

    void FillRect(const Rect& rect, Rgb color) override;
    void FillRoundRect(const Rect& rect, int radius, Rgb color) override;
    void FillEllipse(const Rect& rect, Rgb color) override;
    void FillPolygon(std::span<const Point> points, Rgb color) override;
    void FrameRect(const Rect& rect, Rgb color, int width) override;
    void Line(Point from, Point to, Rgb color, int width, bool dashed) override;
    void Text(const Rect& rect, std::string_view text, const TextStyle& style) override;
    int TextWidth(std::string_view text, const Font& font) override;
    void Bitmap(int bitmapId, Point at, const Rect& clip) override;
    // The painter keeps a stack, so a Save needs its matching Restore; the saved state includes
    // the clip and the origin.
    void Save() override { painter_.save(); }
    void Restore() override { painter_.restore(); }
    void Translate(int dx, int dy) override { painter_.translate(dx, dy); }
    void ClipTo(const Rect& rect) override;

    static QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }
    // Rect holds edges, QRect a size: {10, 27, 20, 37} becomes x 10, y 27, 10 wide and 10 high.
    static QRect ToQRect(const Rect& rect) {
        return QRect(rect.left, rect.top, rect.width(), rect.height());
    }
    // The dialog font at a pixel height and weight.
    static QFont DialogFont(const Font& font);

  private:
    QPainter& painter_;
    const BitmapPainter& bitmaps_;
};

} // namespace tb
