// Conversions the control adapters share: text, item lists, alignment and text colour.
#pragma once

#include <string>
#include <vector>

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

} // namespace tb
