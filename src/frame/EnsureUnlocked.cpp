// The lock check every private screen goes through.
#include "frame/EnsureUnlocked.h"

#include "frame/CPasswordDlg.h"

namespace tb {

bool EnsureUnlocked(CTallyApp& app, DialogBackend& backend) {
    if (!app.locked())
        return true;
    CPasswordDlg password(backend, app);
    password.DoModal();
    return !app.locked();
}

} // namespace tb
