// The recap screen: prepares its rows from the query, drills down into a type or opens the mode
// analysis on top of itself, and opens a listed operation in the modify screen.
#include "recap/CRecapDlg.h"

#include <algorithm>

#include "entry/CModifyOpDlg.h"
#include "frame/TableNames.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "recap/CChartDlg.h"
#include "recap/RecapPeriod.h"
#include "resources/Bitmaps.h"
#include "resources/RecapDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace RecapDlg;

namespace {

// Parallel columns of one table: row n of each list describes the same recap row, so filling,
// selecting and scrolling must treat the three alike.
constexpr int kLists[] = {kTextList, kSumList, kShareList};
// The kinds the chart pictures open, in the pictures' order.
constexpr ChartKind kChartKinds[] = {ChartKind::Evolution, ChartKind::Budgets,
                                     ChartKind::Percentages, ChartKind::Pile};

} // namespace

CRecapDlg::CRecapDlg(DialogBackend& backend, CTallyApp& app, RecapQuery query)
    : ScreenFrame(backend, app.platform(), RecapDlgTemplate()), app_(app), query_(query) {}

void CRecapDlg::OnInitDialog() {
    Prepare();
}

// Runs at opening and again after the reconciled-only box, a nested recap or the modify screen, so
// it must rebuild every control from query_ and the settings instead of assuming a fresh dialog.
void CRecapDlg::Prepare() {
    backend().ShowWaitPopup(LoadString(kWaitText));
    // Hidden until ShowRowPictures knows the new row count.
    for (int picture : kRowPictures)
        Show(picture, false);
    SetChecked(kReconciledOnly, query_.reconciledOnly);
    // Cleared first, because a second Prepare would otherwise append the currency names again.
    ClearItems(kCurrencyList);
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    // The list position doubles as the currency index; OnSelChange stores it back the same way.
    Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
    std::string account = LoadString(kAllAccountsText);
    AccountRecord record{};
    // With key 0, or when the account record can't be read, the header keeps the all-accounts
    // text.
    if (query_.accountKey != 0 && app_.tables().accounts.ReadKey(query_.accountKey, record))
        account = LoadText(record.name);
    SetText(kHeader, account + " " + LoadString(kPeriodFromText));
    SetDate(kStartPicker, query_.start);
    SetDate(kEndPicker, query_.end);
    Compute();
    ShowRows();
    backend().HideWaitPopup();
}

void CRecapDlg::Compute() {
    // Taken from the settings on every run, since this screen, the chart or a nested recap may
    // have changed it. OpenChart later compares this copy with the settings to see whether the
    // figures are out of date.
    query_.displayCurrency = app_.settings().displayCurrencyIndex;
    recap_ = ComputeRecap(app_.tables(), app_.Terms(), app_.Now(), query_, app_.regional(),
                          LoadString(kTransferText));
}

void CRecapDlg::ShowRows() {
    for (int list : kLists)
        ClearItems(list);
    for (const RecapRow& row : recap_.rows) {
        AddItem(kTextList, row.text);
        AddItem(kSumList, app_.FormatAmount(row.sum));
        AddItem(kShareList, RecapShareText(row.share));
    }
    const int count = static_cast<int>(recap_.rows.size());
    // The range collapses to 0 when all rows fit. Otherwise it ends at the last row's index: 20
    // rows give 0 to 19, if fewer than 20 fit.
    SetScrollRange(kScrollBar, 0, count > kRowsShown ? count - 1 : 0, kRowsShown);
    SetScrollPos(kScrollBar, 0);
    firstShown_ = 0;

    // AmountColor takes a "negative" flag, so expenses are inked like negative amounts and income
    // like positive ones.
    const Rgb ink = AmountColor(!query_.income);
    SetTextColor(kSumList, ink);
    SetText(kTotal, app_.FormatAmount(recap_.total));
    SetTextColor(kTotal, ink);
    const Amount balance = recap_.balance.value_or(0);
    SetText(kBalance, app_.FormatAmount(balance));
    SetTextColor(kBalance, AmountColor(balance < 0));

    Show(kEmptyText, count == 0);
    for (int list : kLists)
        Show(list, count != 0);
    ShowRowPictures();
    // Mode analysis and charts are offered from the by-type recap only, not from a drill-down or a
    // recap by mode.
    const bool normal = !query_.byMode && !query_.DrillDown();
    Show(kByModePicture, normal);
    for (int chart : kChartPictures)
        Show(chart, normal);
    Show(kBalance, !query_.DrillDown());
}

void CRecapDlg::ShowRowPictures() {
    const int count = static_cast<int>(recap_.rows.size());
    // A picture shows only beside an existing row. With 3 rows and firstShown_ at 1, k = 0 and 1
    // stand for rows 1 and 2, and later pictures are hidden. Rows by mode can't be opened, so they
    // get none.
    for (int k = 0; k < kRowsShown; ++k)
        Show(kRowPictures[k], !query_.byMode && firstShown_ + k < count);
}

void CRecapDlg::ScrollTo(int first) {
    firstShown_ = first;
    for (int list : kLists)
        SetTopIndex(list, firstShown_);
    ShowRowPictures();
}

void CRecapDlg::OnCommand(int id) {
    if (id != kReconciledOnly)
        return ScreenFrame::OnCommand(id);
    // The flag in query_ is the truth here: it is flipped first, and Prepare then sets the box
    // from it.
    query_.reconciledOnly = !query_.reconciledOnly;
    if (query_.reconciledOnly)
        MessageBox(LoadString(kReconciledOnlyMessage));
    Prepare();
}

void CRecapDlg::OnSelChange(int id) {
    if (id == kCurrencyList) {
        const int chosen = Selection(kCurrencyList);
        if (chosen < 0)
            return;
        // Must be stored before Compute, which reads the currency from the settings and not from
        // the list.
        app_.settings().displayCurrencyIndex = static_cast<std::uint32_t>(chosen);
        Compute();
        return ShowRows();
    }
    if (std::find(std::begin(kLists), std::end(kLists), id) == std::end(kLists))
        return;
    // A line chosen in one list is chosen in all three.
    const int line = Selection(id);
    for (int list : kLists)
        Select(list, line);
}

void CRecapDlg::OnScroll(int id, ScrollRequest /*request*/) {
    if (id == kScrollBar)
        ScrollTo(ScrollPos(kScrollBar));
}

void CRecapDlg::OnTap(int id) {
    const int* picture = std::find(std::begin(kRowPictures), std::end(kRowPictures), id);
    // The pictures stay in place while the lists scroll, so the tapped picture's index is added to
    // firstShown_: the third picture with firstShown_ at 4 opens row 6.
    if (picture != std::end(kRowPictures))
        return OpenRow(firstShown_ + static_cast<int>(picture - std::begin(kRowPictures)));
    const int* chart = std::find(std::begin(kChartPictures), std::end(kChartPictures), id);
    if (chart != std::end(kChartPictures))
        return OpenChart(kChartKinds[chart - std::begin(kChartPictures)]);
    if (id == kByModePicture) {
        if (recap_.rows.empty())
            return MessageBox(LoadString(kNoRowMessage));
        RecapQuery byMode = query_;
        byMode.byMode = true;
        return RunNested(byMode);
    }
    ScreenFrame::OnTap(id);
}

void CRecapDlg::OpenChart(ChartKind kind) {
    if (recap_.rows.empty())
        return MessageBox(LoadString(kNoRowMessage));
    if (query_.DrillDown())
        return;
    // Compared by day, so a start and end at different hours of one date still count as the same
    // day and open no chart.
    if (StartOfDay(query_.start) == StartOfDay(query_.end))
        return MessageBox(LoadString(kSameDayMessage));
    backend().ShowWaitPopup(LoadString(kWaitText));
    ChartInputs inputs{query_, kind, recap_.total, ChartSlots(recap_.rows, LoadString(kOtherText))};
    backend().HideWaitPopup();
    CChartDlg chart(backend(), app_, std::move(inputs));
    chart.DoModal();
    // The chart works on the same settings. A differing index means its currency was changed
    // there, so the list, figures and rows must follow; otherwise nothing is recomputed.
    if (app_.settings().displayCurrencyIndex != query_.displayCurrency) {
        Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
        Compute();
        ShowRows();
    }
    SetFocus(kControlOk);
}

void CRecapDlg::OpenRow(int row) {
    // Also covers an empty recap, where any row index is past the end.
    if (row < 0 || static_cast<std::size_t>(row) >= recap_.rows.size() || query_.byMode)
        return;
    // The key's meaning depends on the level: in the by-type recap it is the type to drill into,
    // in a drill-down it is the operation to modify, with 0 for an occurrence that has no stored
    // record.
    const std::uint32_t key = recap_.rows[static_cast<std::size_t>(row)].key;
    if (!query_.DrillDown()) {
        RecapQuery drill = query_;
        drill.byMode = false;
        drill.typeFilter = key;
        return RunNested(drill);
    }
    if (key == 0)
        return MessageBox(LoadString(kNotStoredMessage));
    CModifyOpDlg modify(backend(), app_, key, ReconcileLock::Closed);
    modify.DoModal();
    // Done whatever the modify screen returned, as the operation may now have another amount or no
    // longer belong in this list.
    Prepare();
}

void CRecapDlg::RunNested(const RecapQuery& query) {
    CRecapDlg nested(backend(), app_, query);
    nested.DoModal();
    // Only these choices come back; the type filter and account stay this recap's own. The nested
    // object must still be alive here, since its query is read after DoModal returns.
    query_.start = nested.query().start;
    query_.end = nested.query().end;
    query_.reconciledOnly = nested.query().reconciledOnly;
    query_.byMode = false;
    Prepare();
}

void CRecapDlg::OnDateClosed(int id) {
    PeriodPick pick;
    if (id == kEndPicker) {
        pick = PickEnd(query_.start, query_.end, Date(kEndPicker));
    } else if (id == kStartPicker) {
        pick = PickStart(query_.start, query_.end, Date(kStartPicker), app_.HistoryStart());
    } else {
        return;
    }
    // A refused date goes back to the picker that was closed, with query_ and the figures left as
    // they were.
    if (pick.putBack) {
        SetDate(id, id == kEndPicker ? query_.end : query_.start);
        return;
    }
    if (pick.limited)
        MessageBox(LoadString(kBeyondHistoryMessage));
    query_.start = pick.start;
    query_.end = pick.end;
    SetDate(kStartPicker, query_.start);
    Compute();
    ShowRows();
    // ShowRows has just set firstShown_ to 0, so this brings the three lists back to their first
    // row.
    ScrollTo(firstShown_);
}

void CRecapDlg::OnDrawItem(DrawItem& item) {
    if (item.id == kControlTitleBar)
        return DrawSkinButton(item, kBitmapTitleBar, caption(), 0, 0, kWeightBold);
    ScreenFrame::OnDrawItem(item);
}

} // namespace tb
