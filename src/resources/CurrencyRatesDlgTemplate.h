// The template of the currency rates screen (dialog 145).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/CurrencyRatesDlgIds.h"

namespace tb {

const DialogTemplate& CurrencyRatesDlgTemplate();

} // namespace tb
