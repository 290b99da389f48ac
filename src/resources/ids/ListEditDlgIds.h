// Ids of the list screen (dialog 129): the names, its buttons and the strings only it shows.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::ListEditDlg {

inline constexpr int kDialog = 129;

inline constexpr int kNameList = 1018;
inline constexpr int kButtonArea = 1290;
inline constexpr int kNewButton = 1019;
inline constexpr int kSetButton = 1020;
inline constexpr int kDeleteButton = 1021;

// Strings.
inline constexpr int kSelectItemText = 32805;
inline constexpr int kNewText = 32806;
inline constexpr int kSetText = 32808;

} // namespace tb::ListEditDlg
