// The dialog templates of the screens: controls, ids, kinds and places in dialog units.
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/DemoDlgIds.h"
#include "resources/ids/FrameIds.h"

namespace tb {

// The template with this id; nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int dialogId);
// The template with this id; an empty full-screen template for an unknown id.
const DialogTemplate& DialogTemplateFor(int dialogId);

} // namespace tb
