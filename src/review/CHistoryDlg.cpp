// The History screen: lists the month-end balances of the account chosen and opens the edit list
// on a month of the detailed history.
#include "review/CHistoryDlg.h"

#include <algorithm>
#include <iterator>

#include "ledger/LedgerCalendar.h"
#include "resources/HistoryDlgTemplate.h"
#include "review/CEditListDlg.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace HistoryDlg;

namespace {

// Each change of account or currency, and the return from the edit list, ends in ShowListing,
// which rebuilds the three lists from the records. The lists act as columns of one table: line r
// of each belongs to the same month, to history_.balances[r] and to kRowArrows[r]. OnTap turns an
// arrow into that row number, and OpenMonth runs the edit list modally on it before listing again.
constexpr int kLists[] = {kMonthList, kYearList, kBalanceList};
constexpr bool kBoundedToTheMonth = true;

} // namespace

CHistoryDlg::CHistoryDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), HistoryDlgTemplate()), app_(app) {}

// ShowListing reads both currency_ and the account selected through accounts_, so the two lists
// must be filled and selected before it is called.
void CHistoryDlg::OnInitDialog() {
    backend().ShowWaitPopup(LoadString(kWaitText));
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    // The currency index doubles as the line number in the currency list, here and in OnSelChange.
    currency_ = app_.settings().displayCurrencyIndex;
    Select(kCurrencyList, static_cast<int>(currency_));
    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    Select(kAccountList, 0);
    ShowListing();
    backend().HideWaitPopup();
}

void CHistoryDlg::ShowListing() {
    for (int list : kLists)
        ClearItems(list);
    // Hidden first because the loop below only touches the rows listed; arrows of a longer earlier
    // listing would otherwise stay.
    for (int arrow : kRowArrows)
        Show(arrow, false);
    // One reading of the clock serves both the balances and the month names, so a month ending
    // meanwhile cannot shift one against the other.
    const LedgerDate now = app_.Now();
    history_ = ComputeMonthHistory(app_.tables(), app_.Terms(), now,
                                   accounts_.KeyAt(Selection(kAccountList)), currency_,
                                   app_.settings().historyMonths);
    for (int row = 0; row < history_.listed; ++row) {
        const YearMonth month = HistoryRowMonth(now, row);
        AddItem(kMonthList, MonthName(month.month));
        AddItem(kYearList, std::to_string(month.year));
        AddItem(kBalanceList, app_.FormatAmount(history_.balances[static_cast<std::size_t>(row)]));
        Show(kRowArrows[row], row < history_.openable);
    }
}

void CHistoryDlg::OnSelChange(int id) {
    if (id == kAccountList)
        return ShowListing();
    if (id == kCurrencyList) {
        const int chosen = Selection(kCurrencyList);
        // A negative selection means no line; choosing the current currency again costs no new
        // computation.
        if (chosen < 0 || static_cast<std::uint32_t>(chosen) == currency_)
            return;
        // The figures are computed again in the new currency, never converted from their texts.
        currency_ = static_cast<std::uint32_t>(chosen);
        app_.settings().displayCurrencyIndex = currency_;
        return ShowListing();
    }
    if (std::find(std::begin(kLists), std::end(kLists), id) == std::end(kLists))
        return;
    const int line = Selection(id);
    for (int list : kLists) {
        if (list != id)
            Select(list, line);
    }
}

void CHistoryDlg::OnTap(int id) {
    const int* arrow = std::find(std::begin(kRowArrows), std::end(kRowArrows), id);
    if (arrow == std::end(kRowArrows))
        return ScreenFrame::OnTap(id);
    OpenMonth(static_cast<int>(arrow - std::begin(kRowArrows)));
}

void CHistoryDlg::OpenMonth(int row) {
    if (row >= history_.openable)
        return;
    // Row 0 is the month before the current one: in mid-May, row 0 gives 1 April and row 2 gives 1
    // February. This must match the month HistoryRowMonth names for the row.
    const LedgerDate month = FirstOfMonthBefore(app_.Now(), row + 1);
    CEditListDlg list(backend(), app_, accounts_.KeyAt(Selection(kAccountList)), month,
                      kBoundedToTheMonth);
    list.DoModal();
    // The edit list may have changed the display currency, or an operation.
    if (app_.settings().displayCurrencyIndex != currency_) {
        currency_ = app_.settings().displayCurrencyIndex;
        Select(kCurrencyList, static_cast<int>(currency_));
    }
    ShowListing();
}

} // namespace tb
