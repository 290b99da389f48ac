// The dialog templates of the screens: controls, ids, kinds and places in dialog units.
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogDemo = 900;       // every control kind, for replays and screenshots
inline constexpr int kDialogDemoChoice = 901; // a popup returning a choice

// Controls of the shared screen frame.
inline constexpr int kControlOk = 4;
inline constexpr int kControlCancel = 1210;
inline constexpr int kControlTitleBar = 1280;

// The template with this id; nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int dialogId);
// The template with this id; an empty full-screen template for an unknown id.
const DialogTemplate& DialogTemplateFor(int dialogId);

} // namespace tb
