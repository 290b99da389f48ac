// The main screen's doorways to the list, type and budget screens: each runs its screens and
// returns what the main screen refills from.
#pragma once

#include <cstdint>

#include "ledger/CTallyApp.h"
#include "platform/DialogBackend.h"

namespace tb {

// The list screen of accounts, modes, or expense or income types; the key selected when it
// closed, 0 when none.
std::uint32_t RunAccountList(DialogBackend& backend, CTallyApp& app);
std::uint32_t RunModeList(DialogBackend& backend, CTallyApp& app);
std::uint32_t RunTypeList(DialogBackend& backend, CTallyApp& app, bool income);

// What the "Types" command showed: whether a type list ran, which table, and its returned key.
struct TypeListResult {
    bool shown = false;
    bool income = false;
    std::uint32_t key = 0;
};
// Asks expense or income types, then runs that list; nothing when the popup is left without a
// choice.
TypeListResult RunTypesCommand(DialogBackend& backend, CTallyApp& app);

// Asks expense or income budgets, then runs the budget form of the type screen on the first type
// of that table. Nothing for the main screen to refill.
void RunBudgetsCommand(DialogBackend& backend, CTallyApp& app);

} // namespace tb
