// Ids of the payment mode screen (dialog 132): its controls and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::ModeDlg {

inline constexpr int kDialog = 132;

inline constexpr int kAddLabel = 1145;
inline constexpr int kNameField = 1024;
inline constexpr int kKeyboardPicture = 1281;
inline constexpr int kChequeBox = 1026;

// Strings.
inline constexpr int kAddText = 32878;
inline constexpr int kChequeText = 33042;

} // namespace tb::ModeDlg
