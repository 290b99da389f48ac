// The deferred debit screen: shows a mode's debit day and delay and writes them when it is left.
#include "options/CDelayedPaymentDlg.h"

#include "frame/TableNames.h"
#include "options/DeferredDebit.h"
#include "options/LeftChoice.h"
#include "resources/DelayedPaymentDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace DelayedPaymentDlg;

// Edits the debit day and delay of one payment mode at a time. ShowMode loads the selected mode
// and keeps its key and position; SaveShown reads that record again, puts both choices in it and
// rewrites it. Choosing another mode or pressing OK saves first, and a failed write keeps the mode
// chosen and the screen open.
CDelayedPaymentDlg::CDelayedPaymentDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), DelayedPaymentDlgTemplate()), app_(app) {}

void CDelayedPaymentDlg::OnInitDialog() {
    modes_ = RecordRows(app_, kModeTable);
    for (const std::string& name : modes_.names)
        AddItem(kModeList, name);
    // The order of the entries matters, because the position is stored as the day: "N/A" is 0, day
    // 12 is position 12, and the last-day entry lands on kDebitLastDay.
    AddItem(kDayList, LoadString(kNotApplicableText));
    for (int day = 1; day < kDebitLastDay; ++day)
        AddItem(kDayList, std::to_string(day));
    AddItem(kDayList, LoadString(kLastDayText));
    for (int delay = 0; delay <= kMostDebitDelayDays; ++delay)
        AddItem(kDelayList, std::to_string(delay));
    Select(kModeList, 0);
    ShowMode();
}

void CDelayedPaymentDlg::ShowMode() {
    shownPosition_ = Selection(kModeList);
    shownKey_ = modes_.KeyAt(shownPosition_);
    ModeRecord mode{};
    // A failed read drops the key, so a later save cannot go to a mode that was not loaded.
    if (!app_.GetMode(shownKey_, mode))
        shownKey_ = 0;
    const DebitChoice shown = ShownDebit(mode);
    Select(kDayList, shown.dayPosition);
    Select(kDelayList, shown.delayPosition);
    // Needs the day selected above, which decides whether the delay controls show.
    ShowDelay();
}

void CDelayedPaymentDlg::ShowDelay() {
    const bool shown = IsDelayShown(Selection(kDayList));
    for (int id : {kDelayLabel, kDelayList, kDaysLabel})
        Show(id, shown);
}

void CDelayedPaymentDlg::OnSelChange(int id) {
    if (id == kDayList)
        return ShowDelay();
    if (id == kModeList && LeaveChoice(*this, id, shownPosition_, [this] { return SaveShown(); }))
        ShowMode();
}

bool CDelayedPaymentDlg::SaveShown() {
    ModeRecord mode{};
    if (!app_.GetMode(shownKey_, mode))
        return true;
    ApplyDebitChoice(mode, {Selection(kDayList), Selection(kDelayList)});
    return WriteTold(*this, app_.tables().modes.RewriteKey(shownKey_, mode));
}

void CDelayedPaymentDlg::OnOK() {
    if (SaveShown())
        EndDialog(kResultOk);
}

} // namespace tb
