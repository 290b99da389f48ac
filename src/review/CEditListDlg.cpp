// The edit list: loads a month's operations, keeps the rows, headers, ticks and padlock in step
// with the lists, and writes the reconciled state at once.
#include "review/CEditListDlg.h"

#include <algorithm>
#include <iterator>

#include "entry/CModifyOpDlg.h"
#include "ledger/LedgerCalendar.h"
#include "platform/ReorderInPlace.h"
#include "resources/Bitmaps.h"
#include "resources/EditListDlgTemplate.h"
#include "review/CSymbolSelectDlg.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace EditListDlg;

namespace {

// Shows one month's operations as four parallel lists, with ten rows of check boxes and pictures
// laid over the lines in view. Load reads the entries, SortAndShow orders them by the active
// header and fills the lists, and DrawRows sets the overlay from firstShown_ on. Entry i, line i
// of the four lists and overlay row i - firstShown_ stand for the same operation, so whatever
// reorders entries_ must reorder the lists as well. Ticks are set only in entries_ and go when
// Load replaces it.
constexpr int kLists[] = {kDateList, kTypeList, kModeList, kAmountList};
// The pictures of one row, all hidden before a row is drawn.
constexpr const int* kRowPictures[] = {kRowOpeners, kRowReceived,   kRowEffective,
                                       kRowToCome,  kRowReconciled, kRowRepetitive};
// The header picture ids of a column are listed in the order of these states.
constexpr SortState kHeaderStates[4] = {SortState::DescendingActive, SortState::DescendingIdle,
                                        SortState::AscendingIdle, SortState::AscendingActive};

// The controls under the detail popup, hidden while it is shown.
constexpr int kUnderDetail[] = {kAccountList,
                                kRemainedLabel,
                                kRemainedBox,
                                kLockClosed,
                                kLockOpen,
                                kHeaderPictures[0][0],
                                kHeaderPictures[0][1],
                                kHeaderPictures[0][2],
                                kHeaderPictures[0][3],
                                kHeaderPictures[1][0],
                                kHeaderPictures[1][1],
                                kHeaderPictures[1][2],
                                kHeaderPictures[1][3],
                                kHeaderPictures[2][0],
                                kHeaderPictures[2][1],
                                kHeaderPictures[2][2],
                                kHeaderPictures[2][3],
                                kHeaderPictures[3][0],
                                kHeaderPictures[3][1],
                                kHeaderPictures[3][2],
                                kHeaderPictures[3][3]};
// ShowDetail and HideDetail use positions in kUnderDetail as indexes into underDetail_, so a
// control added to the list needs the count in the class raised with it. Now there are 5 single
// controls and 4 x 4 header pictures, 21 in all.
static_assert(std::size(kUnderDetail) == CEditListDlg::kUnderDetailCount);
constexpr Rgb kDetailBack{255, 255, 225};
constexpr Rgb kDetailFrame{74, 108, 156};
constexpr int kDetailMargin = 3;

// The row whose control this is in one of the rows' columns; -1 for none.
int RowOf(const int* column, int id) {
    // The row is searched for, not computed, because the ids of a column need not be consecutive:
    // in kRowChecks 1178 is row 2 and 1188 is row 3. The column must have kRowCount entries.
    const int* found = std::find(column, column + kRowCount, id);
    return found == column + kRowCount ? -1 : static_cast<int>(found - column);
}

std::string MonthTitle(LedgerDate viewed) {
    const CivilDate civil = CivilDateOf(viewed);
    return std::string(MonthName(civil.month)) + " " + std::to_string(civil.year);
}

} // namespace

CEditListDlg::CEditListDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t accountKey,
                           LedgerDate viewed, bool bounded)
    : ScreenFrame(backend, app.platform(), EditListDlgTemplate()), app_(app),
      accountKey_(accountKey), viewed_(viewed), bounded_(bounded) {}

// The account list must be filled and selected, and currency_ set, before Load runs: Load takes
// the account from the list's selection and converts amounts into currency_.
void CEditListDlg::OnInitDialog() {
    backend().ShowWaitPopup(LoadString(kWaitText));
    SetCaption(MonthTitle(viewed_));
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    currency_ = app_.settings().displayCurrencyIndex;
    Select(kCurrencyList, static_cast<int>(currency_));
    accounts_ = RecordRows(app_, kAccountTable);
    for (const std::string& name : accounts_.names)
        AddItem(kAccountList, name);
    AddItem(kAccountList, LoadString(kAllText));
    const int position = accountKey_ == 0 ? -1 : accounts_.PositionOf(accountKey_);
    Select(kAccountList, position >= 0 ? position : static_cast<int>(accounts_.keys.size()));
    ShowHeaders();
    Load();
    backend().HideWaitPopup();
}

// Starts over from the tables for the selected account: the ticks, the scroll position and the
// remained box are reset. The sort states and the padlock are left as they were.
void CEditListDlg::Load() {
    Show(kEmptyText, false);
    SetChecked(kRemainedBox, false);
    for (int row = 0; row < kRowCount; ++row)
        HideRow(row);
    // "All", after the accounts, has no key.
    accountKey_ = accounts_.KeyAt(Selection(kAccountList));
    terms_ = app_.Terms();
    names_ = EditListNames::Load(app_);
    EditListLoad load =
        LoadEditList(app_.tables(), terms_, app_.Now(), accountKey_, viewed_, bounded_);
    entries_ = std::move(load.entries);
    // The lines are made after the first sort, in their shown order.
    for (int list : kLists)
        ClearItems(list);
    firstShown_ = 0;
    const int maximum = EditListScrollMaximum(entries_.size(), kRowCount);
    SetScrollRange(kScrollBar, 0, maximum, kRowCount);
    SetScrollPos(kScrollBar, 0);
    Enable(kScrollBar, maximum > 0);
    ShowRemained(accountKey_, load.remained);
    UpdateSum();
    const bool any = !entries_.empty();
    for (int list : kLists)
        Show(list, any);
    Show(kEmptyText, !any);
    if (any)
        SortAndShow();
}

// remained_ is cleared first and set only for a single account that the viewed date does not
// precede, so in the other cases UpdateSum starts from 0 even with the box ticked. It is held in
// currency_, so a change of currency needs a new call, and Load makes this call before UpdateSum.
void CEditListDlg::ShowRemained(std::uint32_t accountKey, Amount remained) {
    remained_ = 0;
    AccountRecord account{};
    if (accountKey == 0 || !app_.GetAccount(accountKey, account)) {
        Show(kRemainedLabel, false);
        Show(kRemainedBox, false);
    } else if (viewed_ >= FirstOfMonthBefore(account.creationDate, 0)) {
        Show(kRemainedLabel, true);
        Show(kRemainedBox, true);
        remained_ = remained * terms_.ConversionFactor(account.currencyIndex, currency_);
    }
    SetText(kRemainedBox, app_.FormatAmount(remained_));
    SetTextColor(kRemainedBox, AmountColor(remained_ < 0));
}

// One permutation is applied to the entries and to the lists, so that line i still describes entry
// i. After Load the lists are empty, their count of 0 differs from the number of entries, and
// FillLists makes the lines; after a header tap the counts agree and the lines only move. Callers
// check that there are entries.
void CEditListDlg::SortAndShow() {
    const SortColumn column = ActiveColumn(sorts_);
    const std::vector<std::uint32_t> order =
        SortOrder(entries_, column, IsDescending(sorts_[static_cast<std::size_t>(column)]), names_);
    ReorderInPlace(entries_, order);
    // The lists already hold the lines of these entries: a header tap formats nothing again.
    if (static_cast<std::size_t>(ItemCount(kDateList)) == entries_.size()) {
        for (int list : kLists)
            ReorderItems(list, order);
    } else {
        FillLists();
    }
    DrawRows();
}

void CEditListDlg::FillLists() {
    // Position k here goes to kLists[k], so the order date, type, mode, amount must be the same in
    // both places.
    std::vector<std::string> columns[std::size(kLists)];
    for (std::vector<std::string>& column : columns)
        column.reserve(entries_.size());
    for (const EditListEntry& entry : entries_) {
        EditListLine line = MakeLine(app_, terms_, names_, entry.record, currency_);
        columns[0].push_back(std::move(line.date));
        columns[1].push_back(std::move(line.type));
        columns[2].push_back(std::move(line.mode));
        columns[3].push_back(std::move(line.amount));
    }
    for (std::size_t at = 0; at < std::size(kLists); ++at)
        SetItems(kLists[at], std::move(columns[at]));
}

void CEditListDlg::HideRow(int row) {
    Show(kRowChecks[row], false);
    for (const int* column : kRowPictures)
        Show(column[row], false);
}

// Scrolls the four lists to the same top line and redraws the overlay to match it. Each row is
// hidden first, because the pictures it needs depend on its entry and those of the previous entry
// would otherwise stay; rows past the last entry remain hidden.
void CEditListDlg::DrawRows() {
    for (int list : kLists)
        SetTopIndex(list, firstShown_);
    const LedgerDate now = app_.Now();
    for (int row = 0; row < kRowCount; ++row) {
        HideRow(row);
        std::size_t index = 0;
        if (!EntryOfRow(row, index))
            continue;
        const OperationRecord& operation = entries_[index].record;
        Show(kRowChecks[row], true);
        SetChecked(kRowChecks[row], (operation.flags & kOpMarked) != 0);
        Show((operation.flags & kOpBeamed) ? kRowReceived[row] : kRowOpeners[row], true);
        const RowCategory category = CategoryOf(operation, terms_.EffectiveDateOf(operation), now);
        switch (BaseCategory(category)) {
        case RowCategory::ToCome:
            Show(kRowToCome[row], true);
            break;
        case RowCategory::Reconciled:
            Show(kRowReconciled[row], true);
            break;
        default:
            Show(kRowEffective[row], true);
            break;
        }
        // The repetitive picture is shown in addition to the one chosen above, so it is asked of
        // the full category and not of the BaseCategory result.
        Show(kRowRepetitive[row], IsRepetitive(category));
    }
}

// Turns an overlay row into an index in entries_. With firstShown_ 5 and 12 entries, row 6 is
// entry 11, while row 7 gives 12 and is refused. The index is written even then, so callers must
// test the result before using it.
bool CEditListDlg::EntryOfRow(int row, std::size_t& entry) const {
    entry = static_cast<std::size_t>(firstShown_ + row);
    return entry < entries_.size();
}

void CEditListDlg::ShowHeaders() {
    for (int column = 0; column < kColumnCount; ++column) {
        // kHeaderStates and the picture ids share one order, so at most one picture of a column is
        // shown: an active ascending sort on the type column shows 1070 and hides 1069, 1056 and
        // 1068.
        for (int state = 0; state < 4; ++state)
            Show(kHeaderPictures[column][state],
                 sorts_[static_cast<std::size_t>(column)] == kHeaderStates[state]);
    }
}

// Adds up afresh from the entries' flags, so it has to be called after a change of ticks, of
// entries_ or of remained_.
void CEditListDlg::UpdateSum() {
    const Amount start = IsChecked(kRemainedBox) ? remained_ : 0;
    const Amount sum = RunningSum(entries_, start, terms_, currency_);
    SetText(kSumText, app_.FormatAmount(sum));
    SetTextColor(kSumText, AmountColor(sum < 0));
}

// --- Events ------------------------------------------------------------------------------------

void CEditListDlg::OnCommand(int id) {
    if (id == kRemainedBox)
        return UpdateSum();
    if (id == kDetailText)
        return OnTap(id);
    const int row = RowOf(kRowChecks, id);
    if (row < 0)
        return ScreenFrame::OnCommand(id);
    std::size_t index = 0;
    if (!EntryOfRow(row, index))
        return;
    // The tick has to live in the entry and not in the check box: the ten boxes serve other
    // entries after a scroll, and DrawRows sets them from this flag.
    std::uint8_t& flags = entries_[index].record.flags;
    flags = IsChecked(id) ? static_cast<std::uint8_t>(flags | kOpMarked)
                          : static_cast<std::uint8_t>(flags & ~kOpMarked);
    UpdateSum();
}

void CEditListDlg::OnSelChange(int id) {
    if (id == kAccountList)
        return Load();
    if (id == kCurrencyList)
        return OnCurrencyChange();
    if (std::find(std::begin(kLists), std::end(kLists), id) != std::end(kLists))
        OnLineSelected(id);
}

void CEditListDlg::OnScroll(int id, ScrollRequest /*request*/) {
    if (id != kScrollBar)
        return;
    firstShown_ = ScrollPos(kScrollBar);
    DrawRows();
}

void CEditListDlg::OnTap(int id) {
    for (int column = 0; column < kColumnCount; ++column) {
        const int(&pictures)[4] = kHeaderPictures[column];
        if (std::find(std::begin(pictures), std::end(pictures), id) != std::end(pictures))
            return OnHeader(static_cast<SortColumn>(column));
    }
    if (id == kLockClosed || id == kLockOpen) {
        // The padlock stores nothing in the tables. It decides whether OnSymbol asks before
        // changing a reconciled state, and Open passes it on to the modify screen.
        lockClosed_ = !lockClosed_;
        Show(kLockClosed, lockClosed_);
        Show(kLockOpen, !lockClosed_);
        return;
    }
    if (id == kSymbolPicture)
        return OnSymbolSelect();
    if (id == kDetailText) {
        // OnLineSelected gives the four lists the same selected line, so the date list can answer
        // for all of them. A line of -1 or one past the entries opens nothing.
        const int line = Selection(kDateList);
        if (line >= 0 && static_cast<std::size_t>(line) < entries_.size())
            Open(static_cast<std::size_t>(line));
        return;
    }
    // A row shows one of these two pictures, the received one for a beamed operation, and both
    // open the entry.
    for (const int* column : {kRowOpeners, kRowReceived}) {
        const int row = RowOf(column, id);
        std::size_t index = 0;
        if (row >= 0 && EntryOfRow(row, index))
            return Open(index);
    }
    for (const int* column : {kRowEffective, kRowToCome, kRowReconciled, kRowRepetitive}) {
        const int row = RowOf(column, id);
        if (row >= 0)
            return OnSymbol(row);
    }
    ScreenFrame::OnTap(id);
}

void CEditListDlg::OnTimer(int timerId) {
    if (timerId == kDetailTimer)
        HideDetail();
}

void CEditListDlg::ShowDetail(const std::string& text) {
    // The visibility of the covered controls is saved only when the popup is not yet up. Saving
    // again while it is shown would record them all as hidden, and HideDetail would then leave
    // them hidden.
    if (!IsVisible(kDetailText)) {
        for (std::size_t i = 0; i < std::size(kUnderDetail); ++i) {
            underDetail_[i] = IsVisible(kUnderDetail[i]);
            Show(kUnderDetail[i], false);
        }
    }
    SetText(kDetailText, text);
    Show(kDetailText, true);
    Invalidate(kDetailText);
    SetTimer(kDetailTimer, kDetailMilliseconds);
}

void CEditListDlg::HideDetail() {
    KillTimer(kDetailTimer);
    if (!IsVisible(kDetailText))
        return;
    Show(kDetailText, false);
    // Restores what was saved instead of showing everything, since only some of these controls
    // were visible, such as one padlock picture out of two.
    for (std::size_t i = 0; i < std::size(kUnderDetail); ++i)
        Show(kUnderDetail[i], underDetail_[i]);
}

void CEditListDlg::OnDrawItem(DrawItem& item) {
    // The short title bar sits level with the currency list: no upward shift of its caption.
    if (item.id == kMonthTitle)
        return DrawSkinButton(item, kBitmapTitleBar, caption(), 0, 0, kWeightBold);
    if (item.id == kDetailText)
        return DrawDetail(item);
    ScreenFrame::OnDrawItem(item);
}

void CEditListDlg::DrawDetail(DrawItem& item) {
    item.surface.FillRect(item.rect, kDetailFrame);
    // Inset by one pixel on each side, which leaves the first fill visible as a frame.
    item.surface.FillRect({1, 1, item.rect.right - 1, item.rect.bottom - 1}, kDetailBack);
    TextStyle style;
    style.font = item.font;
    style.color = kBlack;
    const std::string text = Text(kDetailText);
    int top = kDetailMargin;
    std::size_t start = 0;
    // Draws one line for each part between newlines. For "ab\ncd", of size 5, the parts end at 2
    // and 5, and start goes from 0 to 3 to 6, which ends the loop. After the last newline find
    // returns npos, which min turns into the size. An empty text gives one empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        std::replace(line.begin(), line.end(), '\t', ' ');
        item.surface.Text(
            {kDetailMargin, top, item.rect.right - kDetailMargin, top + style.font.height + 2},
            line, style);
        top += style.font.height + 2;
        start = end + 1;
    }
}

void CEditListDlg::OnHeader(SortColumn column) {
    // The new sort state is kept even when there are no entries, and the next Load that finds some
    // sorts by it.
    sorts_ = TapHeader(sorts_, column);
    ShowHeaders();
    if (!entries_.empty())
        SortAndShow();
}

void CEditListDlg::OnSymbol(int row) {
    std::size_t index = 0;
    if (!EntryOfRow(row, index))
        return;
    if (lockClosed_ && !Question(LoadString(kReconcileLockedText)))
        return;
    EditListEntry& entry = entries_[index];
    // The stored record changes in its reconciled flag alone: the row's tick is never stored.
    OperationRecord stored{};
    if (!app_.tables().operations.ReadKey(entry.key, stored))
        return;
    stored.flags ^= kOpReconciled;
    if (const WriteResult result = app_.tables().operations.RewriteKey(entry.key, stored);
        !result.ok()) {
        MessageBox(result.Message());
        return;
    }
    // The shown copy changes only after the write has succeeded, so after a failure the row still
    // agrees with the table. Flipping the single bit leaves the entry's tick as it was.
    entry.record.flags ^= kOpReconciled;
    DrawRows();
}

void CEditListDlg::OnLineSelected(int id) {
    const int line = Selection(id);
    // The tapped list already has this selection, so only the other three are set.
    for (int list : kLists) {
        if (list != id)
            Select(list, line);
    }
    if (line < 0 || static_cast<std::size_t>(line) >= entries_.size())
        return;
    ShowDetail(DetailText(app_, names_, entries_[static_cast<std::size_t>(line)].record));
}

void CEditListDlg::OnCurrencyChange() {
    const int chosen = Selection(kCurrencyList);
    if (chosen < 0 || static_cast<std::uint32_t>(chosen) == currency_)
        return;
    currency_ = static_cast<std::uint32_t>(chosen);
    app_.settings().displayCurrencyIndex = currency_;
    // Load empties the lists, so the selected line number is taken before it and set again in all
    // four afterwards. The reload is needed because the lines and remained_ hold amounts in the
    // old currency.
    const int line = Selection(kAmountList);
    Load();
    for (int list : kLists)
        Select(list, line);
}

void CEditListDlg::OnSymbolSelect() {
    if (entries_.empty())
        return;
    CSymbolSelectDlg popup(backend(), app_);
    popup.DoModal();
    const std::optional<SymbolChoice> choice = popup.choice();
    if (!choice)
        return;
    const LedgerDate now = app_.Now();
    // The choice decides the tick of each entry, in view or not, and clears those it does not
    // cover, so earlier ticks are not added to.
    for (EditListEntry& entry : entries_) {
        const RowCategory category =
            CategoryOf(entry.record, terms_.EffectiveDateOf(entry.record), now);
        std::uint8_t& flags = entry.record.flags;
        flags = ChoiceTicks(*choice, category) ? static_cast<std::uint8_t>(flags | kOpMarked)
                                               : static_cast<std::uint8_t>(flags & ~kOpMarked);
    }
    bool shownTicked = false;
    for (int row = 0; row < kRowCount; ++row) {
        std::size_t index = 0;
        if (EntryOfRow(row, index) && (entries_[index].record.flags & kOpMarked))
            shownTicked = true;
    }
    DrawRows();
    // Having no ticks is the expected outcome of UncheckAll, so that choice brings no message.
    if (!shownTicked && *choice != SymbolChoice::UncheckAll)
        MessageBox(LoadString(kNoMatchText));
    UpdateSum();
}

void CEditListDlg::Open(std::size_t entry) {
    // The popup goes first because HideDetail puts back saved visibility; done after Load, it
    // would overwrite what ShowRemained has just set.
    HideDetail();
    const EditListEntry& chosen = entries_[entry];
    const bool repetitive = (chosen.record.flags & kOpRepetitive) != 0;
    // An effective date equal to Now counts as not yet effective: if Now is the 10th, a repetitive
    // operation effective on the 10th brings the message and one of the 9th opens.
    if (repetitive && terms_.EffectiveDateOf(chosen.record) >= app_.Now()) {
        MessageBox(LoadString(kNotEffectiveText));
        return Load();
    }
    CModifyOpDlg modify(backend(), app_, chosen.key,
                        lockClosed_ ? ReconcileLock::Closed : ReconcileLock::Open);
    modify.DoModal();
    // This replaces entries_, so the reference chosen must not be used after it.
    Load();
}

} // namespace tb
