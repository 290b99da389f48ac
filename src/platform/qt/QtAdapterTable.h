// The control adapter of each control kind.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/qt/QtControlAdapter.h"

namespace tb {

// The adapter that shows controls of this kind; nullptr for a kind the table lacks.
const QtControlAdapter* AdapterFor(ControlKind kind);

} // namespace tb
