// The templates of the edit list (dialog 137) and its selection by symbol popup (dialog 152).
#pragma once

#include "platform/DialogTemplate.h"
#include "resources/ids/EditListDlgIds.h"

namespace tb {

const DialogTemplate& EditListDlgTemplate();
const DialogTemplate& SymbolSelectDlgTemplate();

} // namespace tb
