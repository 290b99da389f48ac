// The settings screens by menu command: every one but the lock screen asks for the device
// password first while the private screens are locked.
#include "options/OptionsScreens.h"

#include "frame/EnsureUnlocked.h"
#include "options/CBankFeesDlg.h"
#include "options/CCurrencyRatesDlg.h"
#include "options/CDelayedPaymentDlg.h"
#include "options/CHistoryLengthDlg.h"
#include "options/CPersonalizeDlg.h"
#include "options/CSecurityDlg.h"
#include "resources/Menu142.h"

namespace tb {

namespace {

template <typename Screen> void RunScreen(DialogBackend& backend, CTallyApp& app) {
    Screen screen(backend, app);
    screen.DoModal();
}

template <typename Screen> void RunBehindLock(DialogBackend& backend, CTallyApp& app) {
    if (EnsureUnlocked(app, backend))
        RunScreen<Screen>(backend, app);
}

} // namespace

void AddOptionsScreens(ScreenCommands& commands) {
    commands.insert_or_assign(kCmdPersonalizeAccounts, RunBehindLock<CPersonalizeDlg>);
    commands.insert_or_assign(kCmdDelayedPayment, RunBehindLock<CDelayedPaymentDlg>);
    commands.insert_or_assign(kCmdCurrencyConversion, RunBehindLock<CCurrencyRatesDlg>);
    commands.insert_or_assign(kCmdBankingFees, RunBehindLock<CBankFeesDlg>);
    commands.insert_or_assign(kCmdHistoryLength, RunBehindLock<CHistoryLengthDlg>);
    // The main screen opens it only on a device with a password; it asks for it itself.
    commands.insert_or_assign(kCmdSecurity, RunScreen<CSecurityDlg>);
}

} // namespace tb
