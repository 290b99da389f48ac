// The history length screen: "1 month(s)" to "12 month(s)".
#include "options/CHistoryLengthDlg.h"

#include "options/HistoryLength.h"
#include "resources/HistoryLengthDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace HistoryLengthDlg;

// Lets the user choose the months of history kept, with list position 0 standing for 1 month and
// position 11 for 12. HistoryLengthPosition and HistoryMonthsAt convert between position and
// length, and only OK changes the setting.
CHistoryLengthDlg::CHistoryLengthDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), HistoryLengthDlgTemplate()), app_(app) {}

void CHistoryLengthDlg::OnInitDialog() {
    const std::string unit = LoadString(kMonthsText);
    for (int months = 1; months <= kHistoryLengthChoices; ++months)
        AddItem(kMonthsList, std::to_string(months) + " " + unit);
    // A stored 0 selects position 0 and a stored 24 position 11.
    Select(kMonthsList, HistoryLengthPosition(app_.settings().historyMonths));
}

void CHistoryLengthDlg::OnOK() {
    app_.settings().historyMonths = HistoryMonthsAt(Selection(kMonthsList));
    EndDialog(kResultOk);
}

} // namespace tb
