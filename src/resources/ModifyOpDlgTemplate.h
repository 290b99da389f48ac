// The template of the modify screen (dialog 136).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/ModifyOpDlgIds.h"

namespace tb {

const DialogTemplate& ModifyOpDlgTemplate();

} // namespace tb
