// The template of the type and budget screen (dialog 131).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/TypeDlgIds.h"

namespace tb {

const DialogTemplate& TypeDlgTemplate();

} // namespace tb
