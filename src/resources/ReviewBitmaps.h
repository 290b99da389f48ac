// Pictures of the review screens: sort arrows, padlocks, row symbols and openers.
#pragma once

#include <optional>

#include "platform/BitmapPainter.h"
#include "platform/Surface.h"

namespace tb {

// A column header's sort arrow: coloured when its column is the active one, grey otherwise.
inline constexpr int kBitmapSortDownOn = 340;
inline constexpr int kBitmapSortUpOn = 341;
inline constexpr int kBitmapSortDownOff = 342;
inline constexpr int kBitmapSortUpOff = 343;
// The reconciliation lock.
inline constexpr int kBitmapPadlockClosed = 344;
inline constexpr int kBitmapPadlockOpen = 345;
// The opener of a row: a grey arrow, or a smiling face for an operation received by infrared.
inline constexpr int kBitmapRowArrow = 346;
inline constexpr int kBitmapRowReceived = 347;
// Status symbols of a row.
inline constexpr int kBitmapEffective = 348;
inline constexpr int kBitmapToCome = 349;
inline constexpr int kBitmapReconciled = 350;
inline constexpr int kBitmapRepetitive = 351;
// The picture that opens the selection by symbol.
inline constexpr int kBitmapSymbolSelect = 352;

// The size in pixels of a review picture; nullopt for another id.
std::optional<BitmapSize> FindReviewBitmapSize(int bitmapId);
// Draws a review picture at the surface's origin; false (nothing drawn) for another id.
bool PaintReviewBitmap(Surface& surface, int bitmapId);

} // namespace tb
