// Zoom steps, the fitting zoom for a screen and the mapping of model pixels to window pixels.
#include "platform/qt/QtZoom.h"

#include <algorithm>
#include <charconv>

#include <QFont>
#include <QRect>

#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

// The share of the available screen the window may take when it opens, in percent.
constexpr int kFittingShare = 60;
// The toolkit's text height as a share of the dialog font's, in percent.
constexpr int kWidgetTextShare = 91;

} // namespace

int FittingZoom(int availableWidth, int availableHeight, int windowWidth, int windowHeight) {
    int chosen = kZoomSteps[0];
    for (int step : kZoomSteps) {
        bool fits = static_cast<long long>(windowWidth) * step <=
                        static_cast<long long>(availableWidth) * kFittingShare &&
                    static_cast<long long>(windowHeight) * step <=
                        static_cast<long long>(availableHeight) * kFittingShare;
        if (fits)
            chosen = step;
    }
    return chosen;
}

int StepZoom(int percent, int steps) {
    const int* first = std::begin(kZoomSteps);
    const int* last = std::end(kZoomSteps);
    int zoom = percent;
    for (; steps > 0; --steps) {
        const int* above = std::upper_bound(first, last, zoom);
        if (above == last)
            break;
        zoom = *above;
    }
    for (; steps < 0; ++steps) {
        const int* below = std::lower_bound(first, last, zoom);
        if (below == first)
            break;
        zoom = *(below - 1);
    }
    return std::clamp(zoom, *first, *(last - 1));
}

std::optional<int> ParseZoom(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (std::find(std::begin(kZoomSteps), std::end(kZoomSteps), value) == std::end(kZoomSteps))
        return std::nullopt;
    return value;
}

int ZoomLength(int pixels, int percent) {
    // Rounded to the nearest pixel, halves away from zero.
    long long scaled = static_cast<long long>(pixels) * percent;
    return static_cast<int>(scaled >= 0 ? (scaled + 50) / 100 : -((-scaled + 50) / 100));
}

QRect ZoomRect(const Rect& rect, int percent) {
    int left = ZoomLength(rect.left, percent);
    int top = ZoomLength(rect.top, percent);
    return QRect(left, top, ZoomLength(rect.right, percent) - left,
                 ZoomLength(rect.bottom, percent) - top);
}

QFont WidgetFont(const Font& font, int percent) {
    Font widget = font;
    widget.height = ZoomLength(font.height * kWidgetTextShare, percent) / 100;
    return QtSurface::DialogFont(widget);
}

} // namespace tb
