// The Export command: screen, files, maintenance, archive stamp and message.
#include "export/ExportMenuCommand.h"

#include "export/CExportDlg.h"
#include "export/ExportRun.h"
#include "frame/EnsureUnlocked.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

// Takes the user through one export, from the lock check to the closing message.
void RunExportCommand(DialogBackend& backend, CTallyApp& app) {
    if (!EnsureUnlocked(app, backend))
        return;
    CExportDlg screen(backend, app);
    if (screen.DoModal() != kResultOk || app.counts().operations == 0)
        return;
    // Built after the screen closes, so the request takes the settings as they stand then.
    const ExportRequest request{app.settings().exportFormat, app.settings().qifDateOrder,
                                ExportFolder(app.platform())};
    backend.ShowWaitPopup(LoadString(kWaitText));
    const ExportReport report = RunExport(app, request);
    const WriteResult finished = FinishExport(app, report);
    backend.HideWaitPopup();
    // A failed finish gets its own message, and the closing one still follows because it reports
    // on the files.
    if (!finished)
        backend.MessageBox(nullptr, finished.Message());
    backend.MessageBox(nullptr, ExportDoneMessage(request.format, request.folder, report));
}

} // namespace tb
