// The main screen's "Export" command: behind the lock, the export screen, then the export with
// the wait popup and the message that ends it.
#pragma once

#include "ledger/CTallyApp.h"
#include "platform/DialogBackend.h"

namespace tb {

// Nothing is shown or written when the lock stays shut; nothing is written after Cancel or when
// the ledger holds no operation.
void RunExportCommand(DialogBackend& backend, CTallyApp& app);

} // namespace tb
