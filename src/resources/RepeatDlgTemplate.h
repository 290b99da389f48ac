// The template of the repetition screen (dialog 135).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/RepeatDlgIds.h"

namespace tb {

const DialogTemplate& RepeatDlgTemplate();

} // namespace tb
