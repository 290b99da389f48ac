// The template of the payment mode screen (dialog 132).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/ModeDlgIds.h"

namespace tb {

const DialogTemplate& ModeDlgTemplate();

} // namespace tb
