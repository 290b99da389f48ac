// Control ids every screen template shares: the frame's buttons, title bar and bottom bar.
#pragma once

namespace tb {

inline constexpr int kControlOk = 4;
inline constexpr int kControlCancel = 1210; // Cancel, or Delete on some popups
inline constexpr int kControlTitleBar = 1280;
inline constexpr int kControlBottomBar = 1290; // the picture behind OK and Cancel

} // namespace tb
