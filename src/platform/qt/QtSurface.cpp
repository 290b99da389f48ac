// Drawing calls mapped onto QPainter; bitmaps come from the painter the program hands in.
#include "platform/qt/QtSurface.h"

#include <QFontMetrics>
#include <QPolygon>

namespace tb {

namespace {

// Carries out Surface's drawing calls on a borrowed QPainter. Calls that need a pen, brush, font
// or antialiasing set them between save and restore, so the next call finds the painter as it was.
// ClipTo leaves its change in place, and the caller undoes it by bracketing it with Save and
// Restore. A bitmap is drawn by the BitmapPainter through this same surface, under a temporary
// clip and origin.
constexpr const char* kFontFamily = "DejaVu Sans";

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QFont QtSurface::DialogFont(const Font& font) {
    QFont qfont(kFontFamily);
    // A size in pixels, not points, keeps the text in proportion to the drawing whatever the
    // screen's DPI.
    qfont.setPixelSize(font.height);
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    return qfont;
}

void QtSurface::FillRect(const Rect& rect, Rgb color) {
    painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void QtSurface::FillRoundRect(const Rect& rect, int radius, Rgb color) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawRoundedRect(QRectF(ToQRect(rect)), radius, radius);
    painter_.restore();
}

void QtSurface::FillEllipse(const Rect& rect, Rgb color) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawEllipse(QRectF(ToQRect(rect)));
    painter_.restore();
}

void QtSurface::FillPolygon(std::span<const Point> points, Rgb color) {
    QPolygon polygon;
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawPolygon(polygon);
    painter_.restore();
}

void QtSurface::FrameRect(const Rect& rect, Rgb color, int width) {
    // The four bands lie inside the rectangle and overlap at its corners: {0, 0, 10, 10} with
    // width 1 fills rows 0 and 9 and columns 0 and 9.
    FillRect({rect.left, rect.top, rect.right, rect.top + width}, color);
    FillRect({rect.left, rect.bottom - width, rect.right, rect.bottom}, color);
    FillRect({rect.left, rect.top, rect.left + width, rect.bottom}, color);
    FillRect({rect.right - width, rect.top, rect.right, rect.bottom}, color);
}

void QtSurface::Line(Point from, Point to, Rgb color, int width, bool dashed) {
    painter_.save();
    // A flat cap stops at the end points. A square cap would add half the width at both ends, and
    // the chart's 2-pixel dashes every 4 pixels, drawn with a 2-pixel pen, would join into a solid
    // line.
    QPen pen(ToQColor(color), width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(from.x, from.y, to.x, to.y);
    painter_.restore();
}

void QtSurface::Text(const Rect& rect, std::string_view text, const TextStyle& style) {
    int flags = Qt::TextSingleLine;
    flags |= style.centerVertically ? Qt::AlignVCenter : Qt::AlignTop;
    switch (style.align) {
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    painter_.save();
    painter_.setFont(DialogFont(style.font));
    painter_.setPen(ToQColor(style.color));
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.drawText(ToQRect(rect), flags, ToQString(text));
    painter_.restore();
}

int QtSurface::TextWidth(std::string_view text, const Font& font) {
    return QFontMetrics(DialogFont(font)).horizontalAdvance(ToQString(text));
}

void QtSurface::Bitmap(int bitmapId, Point at, const Rect& clip) {
    painter_.save();
    // The clip is given in the caller's coordinates, so it must be set before the translation;
    // afterwards it would be shifted by `at`.
    painter_.setClipRect(ToQRect(clip), Qt::IntersectClip);
    painter_.translate(at.x, at.y);
    (void)bitmaps_.Paint(*this, bitmapId); // an unknown id draws nothing
    painter_.restore();
}

void QtSurface::ClipTo(const Rect& rect) {
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
}

} // namespace tb
