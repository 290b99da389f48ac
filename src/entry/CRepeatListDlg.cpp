// The repeat list: collects the repetitive operations of the account chosen, paints the rows
// shown and opens the modify screen from a row's picture.
#include "entry/CRepeatListDlg.h"

#include <algorithm>

#include "entry/CModifyOpDlg.h"
#include "frame/TableNames.h"
#include "resources/Bitmaps.h"
#include "resources/RepeatListDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace RepeatListDlg;

namespace {

// The controls of each row, column by column.
constexpr const int* kRowColumns[] = {kRowTypes,      kRowMemos, kRowAmounts,
                                      kRowFirstDates, kRowEnds,  kRowOpeners};

} // namespace

CRepeatListDlg::CRepeatListDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), RepeatListDlgTemplate()), app_(app) {}

void CRepeatListDlg::OnInitDialog() {
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    // Added after the accounts, so that each account's row number is also its position in
    // accounts_.
    AddItem(kAccountList, LoadString(kAllText));
    Select(kAccountList, 0);
    filter_ = accounts_.KeyAt(0);
    // The opening currency is the one in the settings; the account's own entry currency is taken
    // when an account is chosen in OnAccountChange.
    Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
    ShowEntries();
}

// Collects the entries anew and goes back to the top. Scrolling and a change of currency skip this
// and call PaintRows alone, which works on the entries already collected.
void CRepeatListDlg::ShowEntries() {
    entries_ = CollectRepeatEntries(app_.tables(), filter_);
    firstShown_ = 0;
    const int shown = static_cast<int>(std::min<std::size_t>(entries_.size(), kRowCount));
    for (const int* column : kRowColumns) {
        // Both showing and hiding are needed, as the former account may have filled more or fewer
        // rows. With 3 entries and 5 rows, rows 0 to 2 would show and 3 and 4 would be hidden.
        for (int row = 0; row < kRowCount; ++row)
            Show(column[row], row < shown);
    }
    Show(kEmptyText, entries_.empty());
    SetScrollRange(kScrollBar, 0, RepeatScrollMaximum(entries_.size(), kRowCount), kRowCount);
    SetScrollPos(kScrollBar, 0);
    // Comes last, because it reads entries_ and firstShown_.
    PaintRows();
}

void CRepeatListDlg::PaintRows() {
    // No selection is negative and would turn into a huge index when cast to unsigned, so it is
    // raised to 0 first.
    const std::uint32_t currency =
        static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    for (int row = 0; row < kRowCount; ++row) {
        const std::size_t entry = static_cast<std::size_t>(firstShown_ + row);
        // The remaining rows keep their old text; when there are fewer entries than rows,
        // ShowEntries has hidden them.
        if (entry >= entries_.size())
            return;
        const RepeatRow texts = MakeRepeatRow(app_, entries_[entry].record, currency);
        SetText(kRowTypes[row], texts.type);
        SetText(kRowMemos[row], texts.memo);
        SetText(kRowAmounts[row], texts.amount);
        SetTextColor(kRowAmounts[row], AmountColor(texts.negative));
        SetText(kRowFirstDates[row], texts.firstDate);
        SetText(kRowEnds[row], texts.end);
    }
}

void CRepeatListDlg::OnSelChange(int id) {
    if (id == kAccountList)
        return OnAccountChange();
    if (id != kCurrencyList)
        return;
    // Stored in the settings, so the next repeat list opens with this currency.
    app_.settings().displayCurrencyIndex =
        static_cast<std::uint32_t>(std::max(Selection(kCurrencyList), 0));
    PaintRows();
}

void CRepeatListDlg::OnAccountChange() {
    // "All", after the accounts, has no key.
    filter_ = accounts_.KeyAt(Selection(kAccountList));
    AccountRecord account{};
    // The currency has to be selected before ShowEntries, whose painting reads it. "All" leaves
    // the currency as it is.
    if (filter_ != 0 && app_.GetAccount(filter_, account))
        Select(kCurrencyList, static_cast<int>(account.entryCurrencyIndex));
    ShowEntries();
}

void CRepeatListDlg::OnScroll(int id, ScrollRequest /*request*/) {
    if (id != kScrollBar)
        return;
    // The position is read from the bar itself, so the kind of request does not matter. At
    // position 4, row 2 shows entry 6.
    firstShown_ = ScrollPos(kScrollBar);
    PaintRows();
}

void CRepeatListDlg::OnTap(int id) {
    // An opener's place in the array is its row number; a tap on any other control goes to the
    // base class.
    const int* opener = std::find(std::begin(kRowOpeners), std::end(kRowOpeners), id);
    if (opener == std::end(kRowOpeners))
        return ScreenFrame::OnTap(id);
    OpenRow(static_cast<int>(opener - std::begin(kRowOpeners)));
}

void CRepeatListDlg::OpenRow(int row) {
    const std::size_t entry = static_cast<std::size_t>(firstShown_ + row);
    if (entry >= entries_.size())
        return;
    // The operation is passed by key, not by row. The row number is of no use afterwards, because
    // OnAccountChange collects entries_ again.
    CModifyOpDlg modify(backend(), app_, entries_[entry].key, ReconcileLock::Open);
    modify.DoModal();
    // What the modify screen changed shows as if the account had been chosen again.
    OnAccountChange();
}

void CRepeatListDlg::OnDrawItem(DrawItem& item) {
    // The short title bar sits level with the currency list: no upward shift of its caption.
    if (item.id == kControlTitleBar)
        return DrawSkinButton(item, kBitmapTitleBar, caption(), 0, 0, kWeightBold);
    ScreenFrame::OnDrawItem(item);
}

} // namespace tb
