// The template of the deferred debit screen (dialog 149).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/DelayedPaymentDlgIds.h"

namespace tb {

const DialogTemplate& DelayedPaymentDlgTemplate();

} // namespace tb
