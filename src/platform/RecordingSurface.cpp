// Display-list recording of drawing calls.
#include "platform/RecordingSurface.h"

namespace tb {

namespace {

// Turns each drawing call into one line of text and appends it to operations_, so a painted screen
// can be compared or printed as a list in call order. Save, restore, translate and clip are
// recorded like the rest and have no effect on later lines: coordinates appear just as the caller
// passed them. TextWidth stands apart, since it records nothing and only returns an estimate. The
// small formatters give points, rectangles and colours the same comma-separated form throughout.
const char* AlignName(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return "left";
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "right";
    }
    // Catches a value that matches no case, so there is a string to return on every path.
    return "left";
}

std::string Num(int value) {
    return std::to_string(value);
}

std::string FormatPoint(Point p) {
    return Num(p.x) + "," + Num(p.y);
}

} // namespace

std::string FormatRect(const Rect& rect) {
    return Num(rect.left) + "," + Num(rect.top) + "," + Num(rect.right) + "," + Num(rect.bottom);
}

std::string FormatRgb(Rgb color) {
    return Num(color.r) + "," + Num(color.g) + "," + Num(color.b);
}

void RecordingSurface::FillRect(const Rect& rect, Rgb color) {
    operations_.push_back("fill " + FormatRect(rect) + " color " + FormatRgb(color));
}

void RecordingSurface::FillRoundRect(const Rect& rect, int radius, Rgb color) {
    operations_.push_back("roundfill " + FormatRect(rect) + " radius " + Num(radius) + " color " +
                          FormatRgb(color));
}

void RecordingSurface::FillEllipse(const Rect& rect, Rgb color) {
    operations_.push_back("ellipse " + FormatRect(rect) + " color " + FormatRgb(color));
}

// Points follow in the order given; an empty span leaves just "polygon" and the colour.
void RecordingSurface::FillPolygon(std::span<const Point> points, Rgb color) {
    std::string line = "polygon";
    for (const Point& p : points)
        line += " " + FormatPoint(p);
    operations_.push_back(line + " color " + FormatRgb(color));
}

void RecordingSurface::FrameRect(const Rect& rect, Rgb color, int width) {
    operations_.push_back("frame " + FormatRect(rect) + " width " + Num(width) + " color " +
                          FormatRgb(color));
}

void RecordingSurface::Line(Point from, Point to, Rgb color, int width, bool dashed) {
    operations_.push_back("line " + FormatPoint(from) + " " + FormatPoint(to) + " width " +
                          Num(width) + (dashed ? " dashed" : "") + " color " + FormatRgb(color));
}

void RecordingSurface::Text(const Rect& rect, std::string_view text, const TextStyle& style) {
    operations_.push_back("text '" + std::string(text) + "' in " + FormatRect(rect) + " weight " +
                          Num(style.font.weight) + " height " + Num(style.font.height) + " color " +
                          FormatRgb(style.color) + " " + AlignName(style.align));
}

int RecordingSurface::TextWidth(std::string_view text, const Font& font) {
    // Hundredths of a pixel per byte, divided only at the end to keep the fraction: "OK" at height
    // 13 gives 2 * 780 / 100 = 15 in bold and 2 * 715 / 100 = 14 otherwise.
    int per = font.weight >= kWeightBold ? font.height * 60 : font.height * 55;
    return static_cast<int>(text.size()) * per / 100;
}

void RecordingSurface::Bitmap(int bitmapId, Point at, const Rect& clip) {
    operations_.push_back("bitmap " + Num(bitmapId) + " at " + FormatPoint(at) + " clip " +
                          FormatRect(clip));
}

void RecordingSurface::Save() {
    operations_.push_back("save");
}

void RecordingSurface::Restore() {
    operations_.push_back("restore");
}

void RecordingSurface::Translate(int dx, int dy) {
    operations_.push_back("translate " + Num(dx) + "," + Num(dy));
}

void RecordingSurface::ClipTo(const Rect& rect) {
    operations_.push_back("clip " + FormatRect(rect));
}

} // namespace tb
