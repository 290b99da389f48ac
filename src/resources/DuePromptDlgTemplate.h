// The template of the due prompt (dialog 302): an operation that fell due, kept or deleted.
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogDuePrompt = 302;

const DialogTemplate& DuePromptDlgTemplate();

} // namespace tb
