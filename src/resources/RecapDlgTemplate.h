// The template of the recap screen (dialog 140).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/RecapDlgIds.h"

namespace tb {

const DialogTemplate& RecapDlgTemplate();

} // namespace tb
