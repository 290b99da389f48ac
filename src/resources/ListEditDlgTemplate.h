// The template of the list screen (dialog 129).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/ListEditDlgIds.h"

namespace tb {

const DialogTemplate& ListEditDlgTemplate();

} // namespace tb
