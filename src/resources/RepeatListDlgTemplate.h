// The template of the repeat list (dialog 134).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/RepeatListDlgIds.h"

namespace tb {

const DialogTemplate& RepeatListDlgTemplate();

} // namespace tb
