// The drawing surface of owner-drawn controls and bitmaps: pixels, RGB colours, text and shapes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tb {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Left and top are inside, right and bottom just outside (as on the handheld).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;

enum class TextAlign { Left, Center, Right };

struct Font {
    int height = 11; // pixels: the dialog font on the 240-pixel screen
    int weight = kWeightNormal;
};

// How a text is put in its rectangle: always one line, clipped by the rectangle, transparent
// background.
struct TextStyle {
    Font font;
    Rgb color = kBlack;
    TextAlign align = TextAlign::Left;
    bool centerVertically = true;
};

class Surface {
  public:
    virtual ~Surface() = default;

    virtual void FillRect(const Rect& rect, Rgb color) = 0;
    virtual void FillRoundRect(const Rect& rect, int radius, Rgb color) = 0;
    virtual void FillEllipse(const Rect& rect, Rgb color) = 0;
    virtual void FillPolygon(std::span<const Point> points, Rgb color) = 0;
    // A rectangle outline of the given pen width, drawn inside the rectangle.
    virtual void FrameRect(const Rect& rect, Rgb color, int width = 1) = 0;
    virtual void Line(Point from, Point to, Rgb color, int width = 1, bool dashed = false) = 0;
    virtual void Text(const Rect& rect, std::string_view text, const TextStyle& style) = 0;
    virtual int TextWidth(std::string_view text, const Font& font) = 0;
    // A bitmap of the resources, unscaled, its top-left corner at `at`, cut to `clip`.
    virtual void Bitmap(int bitmapId, Point at, const Rect& clip) = 0;

    // Drawing state: an origin shift and a clip, restored by Restore.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(int dx, int dy) = 0;
    virtual void ClipTo(const Rect& rect) = 0;
};

} // namespace tb
