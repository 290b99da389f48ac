// The template of the account screen (dialog 133).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/AccountDlgIds.h"

namespace tb {

const DialogTemplate& AccountDlgTemplate();

} // namespace tb
