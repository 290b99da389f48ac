// Conversions the control adapters share.
#include "platform/qt/QtWidgetText.h"

#include <QPalette>

#include "platform/DialogTemplate.h"
#include "platform/qt/QtSurface.h"

namespace tb {

// Converts a control's strings, style bits and colours to what Qt's widgets take, and chooses the
// font of one-line texts: PageFontFor gives the starting font and FontToFit shrinks it a pixel at
// a time against the caller's own measure of width.
QStringList ToQStringList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << ToQString(item);
    return list;
}

Qt::Alignment AlignmentOf(unsigned style) {
    if (style & kStyleCenter)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (style & kStyleRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QFont PageFontFor(const QWidget& widget, unsigned style) {
    QFont font = widget.parentWidget() ? widget.parentWidget()->font() : widget.font();
    if (style & kStyleBold)
        font.setWeight(static_cast<QFont::Weight>(kWeightBold));
    return font;
}

QFont FontToFit(const QFont& base, int room,
                const std::function<int(const QFontMetrics&)>& neededWidth) {
    QFont font = base;
    const int full = base.pixelSize();
    // A font set in points reports a pixel size of -1 and is returned unchanged.
    if (full <= 0 || neededWidth(QFontMetrics(font)) <= room)
        return font;
    // Three quarters, rounded up: 13 pixels may shrink to 10, 16 to 12. If even that size is too
    // wide, it is still the one returned.
    const int smallest = (full * 3 + 3) / 4;
    for (int size = full - 1; size >= smallest; --size) {
        font.setPixelSize(size);
        if (neededWidth(QFontMetrics(font)) <= room)
            break;
    }
    return font;
}

void SetTextColor(QWidget& widget, Rgb color) {
    QPalette palette = widget.palette();
    QColor wanted = QtSurface::ToQColor(color);
    if (palette.color(QPalette::WindowText) == wanted && palette.color(QPalette::Text) == wanted)
        return;
    palette.setColor(QPalette::WindowText, wanted);
    palette.setColor(QPalette::Text, wanted);
    widget.setPalette(palette);
}

} // namespace tb
