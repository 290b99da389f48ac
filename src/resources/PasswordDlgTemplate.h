// The template of the password popup (dialog 297) that opens private screens.
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/PasswordDlgIds.h"

namespace tb {

const DialogTemplate& PasswordDlgTemplate();

} // namespace tb
