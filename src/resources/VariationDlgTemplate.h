// The template of the monthly variation screen (dialog 273).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/VariationDlgIds.h"

namespace tb {

const DialogTemplate& VariationDlgTemplate();

} // namespace tb
