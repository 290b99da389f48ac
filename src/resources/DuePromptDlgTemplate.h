// The template of the due prompt (dialog 302): an operation that fell due, kept or deleted.
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/DuePromptDlgIds.h"

namespace tb {

const DialogTemplate& DuePromptDlgTemplate();

} // namespace tb
