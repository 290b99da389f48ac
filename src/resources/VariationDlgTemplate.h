// The template of the monthly variation screen (dialog 273).
#pragma once

#include "platform/DialogTemplate.h"

namespace tb {

inline constexpr int kDialogVariation = 273;

const DialogTemplate& VariationDlgTemplate();

} // namespace tb
