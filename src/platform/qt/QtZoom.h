// The device window's zoom: its steps, the readable one for a screen, the one the user keeps
// between runs (in the registry file), and model pixels mapped to zoomed window pixels.
#pragma once

#include <optional>
#include <string>

#include "platform/Registry.h"
#include "platform/Surface.h"

// Declared only, so the backend's public header stays free of Qt.
class QFont;
class QRect;

namespace tb {

// Zooms in percent, from the handheld's own size up; Ctrl++ and Ctrl+- step through them.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300, 350, 400};
inline constexpr int kNoZoom = 100;

// Where the chosen zoom is kept, as a percent among kZoomSteps.
inline constexpr const char* kWindowKey = "Software\\Brightfold\\Tallybook\\Window";
inline constexpr const char* kZoomValue = "Zoom";

// The largest step at which the device window (its screen and menu bar, `windowWidth` x
// `windowHeight` at 100 %) takes at most 60 % of the available area's height and width: 200 %
// on a full-HD display. Never below 100 %.
int FittingZoom(int availableWidth, int availableHeight, int windowWidth, int windowHeight);
// The next step up (`steps` > 0) or down, clamped to the first and last.
int StepZoom(int percent, int steps);
// A stored zoom: one of the steps written as digits, else nothing.
std::optional<int> ParseZoom(const std::string& text);

// How the device window chooses its zoom at start.
struct QtZoomChoice {
    // Where the user's zoom is read from and kept; nullptr: it is neither read nor kept.
    Registry* registry = nullptr;
    // Without a kept zoom, open at FittingZoom for the screen; false: at 100 %, as when
    // QT_SCALE_FACTOR already sets the scale or a test wants the handheld's pixels.
    bool fitScreen = false;
};

// A rectangle in model pixels at a zoom: the edges are scaled, so neighbours stay neighbours.
QRect ZoomRect(const Rect& rect, int percent);
int ZoomLength(int pixels, int percent);
// The font of the toolkit's own fields, lists and labels at a zoom: a tenth smaller than the
// dialog font, since its face runs that much wider than the handheld's system font the
// templates were laid out for (a selected "Dollar(USD)" fits its drop-down field).
QFont WidgetFont(const Font& font, int percent);

} // namespace tb
