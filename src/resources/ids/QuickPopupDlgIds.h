// Ids of the quick popup (dialog 278): gauge, transfer type picker and message.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::QuickPopupDlg {

inline constexpr int kDialog = 278;

inline constexpr int kPopupText = 1418;
inline constexpr int kTypeList = 1000;
inline constexpr int kBottomPicture = 1420;

// Strings.
inline constexpr int kMessageTitle = 32934; // "Import": the message form's default title
inline constexpr int kPickerTitle = 32951;
inline constexpr int kValidatedText = 32952;
inline constexpr int kGaugeTitle = 32953;
inline constexpr int kExcessText = 32954;
inline constexpr int kNetText = 33007;

} // namespace tb::QuickPopupDlg
