// Ids of the due prompt (dialog 302): its text and title.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::DuePromptDlg {

inline constexpr int kDialog = 302;

inline constexpr int kDueText = 1432;

// Strings.
inline constexpr int kTitleText = 33043;

} // namespace tb::DuePromptDlg
