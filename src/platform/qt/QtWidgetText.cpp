// Conversions the control adapters share.
#include "platform/qt/QtWidgetText.h"

#include <QPalette>

#include "platform/DialogTemplate.h"
#include "platform/qt/QtSurface.h"

namespace tb {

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
