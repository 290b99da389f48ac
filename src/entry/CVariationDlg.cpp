// The variation screen: a monthly budget's amount for each of the next twelve months.
#include "entry/CVariationDlg.h"

#include <array>

#include "entry/TypeBudget.h"
#include "ledger/LedgerCalendar.h"
#include "resources/VariationDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// Cells in reading order: the edits and the month labels above them.
constexpr int kCellFields[12] = {1327, 1329, 1330, 1332, 1333, 1334,
                                 1335, 1336, 1337, 1338, 1339, 1340};
constexpr int kFirstCellLabel = 1315;
constexpr int kKeypadPicture = 1416;

} // namespace

CVariationDlg::CVariationDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t typeKey,
                             const TypeRecord& type)
    : ScreenFrame(backend, app.platform(), VariationDlgTemplate()), app_(app), typeKey_(typeKey),
      record_(type) {
    BindKeyboard(kKeypadPicture, kCellFields[0]);
    const CivilDate today = CivilDateOf(app_.Now());
    currentMonth_ = today.month;
    SetCaption(VariationTitle(today.year, today.month));
}

void CVariationDlg::OnInitDialog() {
    const std::array<Amount, 12> amounts = VariationAmounts(record_, currentMonth_);
    for (int cell = 0; cell < 12; ++cell) {
        SetText(kFirstCellLabel + cell, MonthName(VariationMonth(cell, currentMonth_) + 1));
        SetText(kCellFields[cell], app_.FormatAmount(amounts[cell]));
    }
    SetFocus(kCellFields[0]);
}

void CVariationDlg::OnOK() {
    std::array<Amount, 12> amounts{};
    for (int cell = 0; cell < 12; ++cell)
        amounts[cell] = app_.ParseAmount(Text(kCellFields[cell]));
    ApplyVariation(record_, currentMonth_, amounts);
    EndDialog(kResultOk);
}

} // namespace tb
