// The export screen: its choices change the settings at once, so a choice made before Cancel
// stays in force.
#include "export/CExportDlg.h"

#include "export/ExportRun.h"
#include "export/QifExport.h"
#include "resources/ExportDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace ExportDlg;

namespace {

// The radio button of each stored format, in the order of the stored values.
constexpr int kFormatRadios[] = {kCsvRadio, kQifRadio, kOfxRadio};

} // namespace

CExportDlg::CExportDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), ExportDlgTemplate()), app_(app) {}

void CExportDlg::OnInitDialog() {
    SettingsRecord& settings = app_.settings();
    settings.exportFormat = KnownExportFormat(settings.exportFormat);
    SetChecked(kFormatRadios[settings.exportFormat], true);
    AddItem(kDateOrderList, LoadString(kDayMonthYearText));
    AddItem(kDateOrderList, LoadString(kMonthDayYearText));
    Select(kDateOrderList,
           settings.qifDateOrder == kQifMonthDayYear ? kQifMonthDayYear : kQifDayMonthYear);
    ShowDateOrder();
}

void CExportDlg::OnCommand(int id) {
    for (std::uint8_t format = 0; format < std::size(kFormatRadios); ++format) {
        if (id == kFormatRadios[format]) {
            app_.settings().exportFormat = format;
            return ShowDateOrder();
        }
    }
    ScreenFrame::OnCommand(id);
}

void CExportDlg::OnSelChange(int id) {
    if (id == kDateOrderList && Selection(kDateOrderList) >= 0)
        app_.settings().qifDateOrder = static_cast<std::uint8_t>(Selection(kDateOrderList));
}

void CExportDlg::ShowDateOrder() {
    const bool qif = app_.settings().exportFormat == kExportQif;
    Show(kDateOrderLabel, qif);
    Show(kDateOrderList, qif);
}

} // namespace tb
