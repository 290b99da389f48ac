// The variation screen: a monthly budget's amount for each of the next twelve months.
#include "entry/CVariationDlg.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "entry/TypeBudget.h"
#include "frame/AmountField.h"
#include "ledger/Amounts.h"
#include "ledger/LedgerCalendar.h"
#include "resources/VariationDlgTemplate.h"
#include "strings/StringTable.h"

namespace tb {

using namespace VariationDlg;

// Lets the user set a monthly budget month by month, working on a copy of the type.
// VariationAmounts turns the record into twelve amounts for the cells, and on OK ApplyVariation
// turns the cells back into the record, which the caller fetches with record(). Both use the month
// read here once, so the cells keep their meaning if the month changes while the screen is open.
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
    const std::array<Amount, kCellCount> amounts = VariationAmounts(record_, currentMonth_);
    for (int cell = 0; cell < kCellCount; ++cell) {
        LimitText(kCellFields[cell], kAmountTextLimit);
        // The added 1 turns the month index from VariationMonth into the number MonthName takes.
        SetText(kMonthLabels[cell], MonthName(VariationMonth(cell, currentMonth_) + 1));
        SetText(kCellFields[cell], app_.FormatAmount(amounts[cell]));
    }
    SetFocus(kCellFields[0]);
}

bool CVariationDlg::OnEditChange(int id) {
    const bool cell =
        std::find(std::begin(kCellFields), std::end(kCellFields), id) != std::end(kCellFields);
    // Edits of other controls pass; a cell's edit stands only if AcceptAmountEdit agrees.
    return !cell || AcceptAmountEdit(*this, app_, id);
}

void CVariationDlg::OnOK() {
    std::array<Amount, kCellCount> amounts{};
    // A cell whose text does not parse counts as 0, so OK does not fail on it.
    for (int cell = 0; cell < kCellCount; ++cell)
        amounts[cell] = app_.ParseAmount(Text(kCellFields[cell])).value_or(0);
    ApplyVariation(record_, currentMonth_, amounts);
    EndDialog(kResultOk);
}

} // namespace tb
