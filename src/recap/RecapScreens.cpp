// The totals screen opened from the main screen once the private screens are unlocked.
#include "recap/RecapScreens.h"

#include "frame/EnsureUnlocked.h"
#include "recap/CTotalsDlg.h"
#include "resources/ids/MainDlgIds.h"

namespace tb {

namespace {

void RunTotals(DialogBackend& backend, CTallyApp& app) {
    if (!EnsureUnlocked(app, backend))
        return;
    CTotalsDlg totals(backend, app);
    totals.DoModal();
}

} // namespace

void AddRecapScreens(ScreenCommands& commands) {
    commands.insert_or_assign(MainDlg::kTotalsButton, RunTotals);
}

} // namespace tb
