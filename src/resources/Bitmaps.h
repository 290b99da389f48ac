// The program's bitmaps, drawn as vector pictures on a Surface at their exact pixel sizes.
#pragma once

#include <optional>

#include "platform/BitmapPainter.h"
#include "platform/Surface.h"

namespace tb {

// Bitmaps of the screen frame and the main screen.
inline constexpr int kBitmapMainRepeat = 204;
inline constexpr int kBitmapMainEdit = 205;
inline constexpr int kBitmapMainHistory = 206;
inline constexpr int kBitmapMainTotals = 207;
inline constexpr int kBitmapMainOk = 210;
inline constexpr int kBitmapTitleBar = 215;
inline constexpr int kBitmapCancelButton = 219;
inline constexpr int kBitmapOkButton = 220;
inline constexpr int kBitmapListButtonLeft = 222;
inline constexpr int kBitmapListButtonRight = 223;
inline constexpr int kBitmapLongButton = 260;
inline constexpr int kBitmapChoiceButton = 261;
inline constexpr int kBitmapBottomBar = 274;
inline constexpr int kBitmapTransferArrow = 287;
inline constexpr int kBitmapWideButton = 288;
inline constexpr int kBitmapKeyboard = 289;
inline constexpr int kBitmapDeleteButton = 291;
inline constexpr int kBitmapKeypad = 188;
inline constexpr int kBitmapMainKeypad = 247;
inline constexpr int kBitmapMainLowerPanel = 320;
inline constexpr int kBitmapMainUpperPanel = 321;

// Sign pictures of the account screen's initial balance, and the list screen's button area.
inline constexpr int kBitmapPlusOff = 214;
inline constexpr int kBitmapMinusOff = 216;
inline constexpr int kBitmapMinusOn = 217;
inline constexpr int kBitmapPlusOn = 218;
inline constexpr int kBitmapListButtonArea = 224;

// Direction pictures of the account preferences' balance alert: the chosen one orange.
inline constexpr int kBitmapUpOn = 234;
inline constexpr int kBitmapDownOn = 235;
inline constexpr int kBitmapUpOff = 236;
inline constexpr int kBitmapDownOff = 237;

// The picture beside a row of a list that opens the row's operation.
inline constexpr int kBitmapOpener = 256;
// The reconciled symbol beside a reconciled-only box: a small blue square.
inline constexpr int kBitmapReconciledMark = 257;

// The size in pixels of a bitmap; nullopt for an unknown id.
std::optional<BitmapSize> FindBitmapSize(int bitmapId);

// Draws the bitmap with its top-left corner at the surface's origin, inside its size; false (and
// nothing drawn) for an unknown id.
bool PaintBitmap(Surface& surface, int bitmapId);

} // namespace tb
