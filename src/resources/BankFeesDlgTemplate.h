// The template of the bank fee rules screen (dialog 148).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/BankFeesDlgIds.h"

namespace tb {

const DialogTemplate& BankFeesDlgTemplate();

} // namespace tb
