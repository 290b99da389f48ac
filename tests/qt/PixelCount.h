// Counting the pixels of a rendered screen that look a certain way: dark ink, red amounts.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace tb::testing {

inline int PixelsWhere(const QImage& image, QRect area, bool (*wanted)(QColor)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(QColor(image.pixel(x, y))))
                ++count;
        }
    }
    return count;
}

inline bool IsDark(QColor pixel) {
    return pixel.lightness() < 100;
}

inline bool IsRed(QColor pixel) {
    return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
}

} // namespace tb::testing
