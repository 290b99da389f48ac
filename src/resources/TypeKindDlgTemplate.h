// The template of the expense-or-income popup (dialog 327).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/TypeKindDlgIds.h"

namespace tb {

const DialogTemplate& TypeKindDlgTemplate();

} // namespace tb
