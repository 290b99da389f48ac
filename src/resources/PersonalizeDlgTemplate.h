// The template of the account preferences screen (dialog 143).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/PersonalizeDlgIds.h"

namespace tb {

const DialogTemplate& PersonalizeDlgTemplate();

} // namespace tb
