// The template of the main screen (dialog 102): the entry form, its panels and its buttons.
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/MainDlgIds.h"

namespace tb {

const DialogTemplate& MainDlgTemplate();

} // namespace tb
