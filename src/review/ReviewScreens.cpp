// The review screens by button id: each asks for the device password first while the private
// screens are locked.
#include "review/ReviewScreens.h"

#include "frame/EnsureUnlocked.h"
#include "resources/ids/MainDlgIds.h"
#include "review/CEditListDlg.h"
#include "review/CHistoryDlg.h"

namespace tb {

namespace {

constexpr unsigned kFirstAccountIndex = 1;
constexpr bool kFromTheMonthOn = false;

void RunEditList(DialogBackend& backend, CTallyApp& app) {
    if (!EnsureUnlocked(app, backend))
        return;
    CEditListDlg list(backend, app, app.tables().accounts.KeyAt(kFirstAccountIndex), app.Now(),
                      kFromTheMonthOn);
    list.DoModal();
}

void RunHistory(DialogBackend& backend, CTallyApp& app) {
    if (!EnsureUnlocked(app, backend))
        return;
    CHistoryDlg history(backend, app);
    history.DoModal();
}

} // namespace

void AddReviewScreens(ScreenCommands& commands) {
    commands.insert_or_assign(MainDlg::kEditButton, RunEditList);
    commands.insert_or_assign(MainDlg::kHistoryButton, RunHistory);
}

} // namespace tb
