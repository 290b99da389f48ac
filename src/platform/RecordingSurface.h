// A surface that records what is drawn as a display list of readable lines, for tests and dumps.
#pragma once

#include <string>
#include <vector>

#include "platform/Surface.h"

namespace tb {

class RecordingSurface final : public Surface {
  public:
    // Text widths are estimated from the font height (0.55 of it per character, bold 0.6).
    void FillRect(const Rect& rect, Rgb color) override;
    void FillRoundRect(const Rect& rect, int radius, Rgb color) override;
    void FillEllipse(const Rect& rect, Rgb color) override;
    void FillPolygon(std::span<const Point> points, Rgb color) override;
    void FrameRect(const Rect& rect, Rgb color, int width) override;
    void Line(Point from, Point to, Rgb color, int width, bool dashed) override;
    void Text(const Rect& rect, std::string_view text, const TextStyle& style) override;
    int TextWidth(std::string_view text, const Font& font) override;
    void Bitmap(int bitmapId, Point at, const Rect& clip) override;
    void Save() override;
    void Restore() override;
    void Translate(int dx, int dy) override;
    void ClipTo(const Rect& rect) override;

    // One line per drawing call, e.g. "bitmap 215 at 0,0 clip 0,0,240,23" or
    // "text 'OK' in 0,-4,69,25 weight 700 height 13 color 0,0,0 center".
    const std::vector<std::string>& operations() const { return operations_; }
    void Clear() { operations_.clear(); }

  private:
    std::vector<std::string> operations_;
};

std::string FormatRect(const Rect& rect);
std::string FormatRgb(Rgb color);

} // namespace tb
