// Conversions the control adapters share: text, item lists, alignment and text colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Surface.h"

namespace tb {

// Controls taller than this many pixels hold more than one line of text.
inline constexpr int kOneLineHeight = 20;

inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
QStringList ToQStringList(const std::vector<std::string>& items);
// The widget's horizontal alignment from the control's style bits, centred vertically.
Qt::Alignment AlignmentOf(unsigned style);
// Sets the widget's text colours, leaving its palette alone when they are already right.
void SetTextColor(QWidget& widget, Rgb color);
// The font a one-line control's text is shown in: its page's font (bold for a bold control), made
// smaller, down to three quarters of it, until the text fits. The desktop's fonts run wider than
// the handheld's, and a text laid out for the handheld would otherwise show only part of itself.
QFont PageFontFor(const QWidget& widget, unsigned style);
QFont FontToFit(const QFont& base, int room,
                const std::function<int(const QFontMetrics&)>& neededWidth);

} // namespace tb
