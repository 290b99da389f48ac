// The totals screen: computes the entries in one pass, pages through them two at a time and opens
// the recap of a block's month income or expenses.
#include "recap/CTotalsDlg.h"

#include <algorithm>

#include "frame/TableNames.h"
#include "ledger/LedgerCalendar.h"
#include "recap/CRecapDlg.h"
#include "resources/Bitmaps.h"
#include "resources/TotalsDlgTemplate.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

using namespace TotalsDlg;

namespace {

// The rule between the blocks, in pixels of the 240-pixel screen.
constexpr int kRuleY = 134;
constexpr int kRuleWidth = 240;
constexpr int kRuleUnderlay = 3;
// The white band is at least as thick as either black line, so it wipes a 3-pixel line before a
// 2-pixel one replaces it.
constexpr int kRuleLine = 2;
constexpr int kRuleLineBeforeAll = 3;

void ShowAmount(Dialog& dialog, int id, Amount amount, const CTallyApp& app) {
    dialog.SetText(id, app.FormatAmount(amount));
    dialog.SetTextColor(id, AmountColor(amount < 0));
}

} // namespace

CTotalsDlg::CTotalsDlg(DialogBackend& backend, CTallyApp& app)
    : ScreenFrame(backend, app.platform(), TotalsDlgTemplate()), app_(app) {}

void CTotalsDlg::OnInitDialog() {
    backend().ShowWaitPopup(LoadString(kWaitText));
    for (const std::string& name : RecordNames(app_, kCurrencyTable))
        AddItem(kCurrencyList, name);
    Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
    // Set before Compute, which passes it on to the calculation.
    reconciledOnly_ = false;
    SetChecked(kReconciledOnly, false);
    Compute();
    position_ = 0;
    const int accounts = AccountCount();
    // position_ is the entry in the top block, and the bottom block shows the next one. Three
    // accounts give a range of 0 to 3 with a page of 2, and the highest position used is 2, which
    // puts entry 3 at the bottom.
    SetScrollRange(kScrollBar, 0, accounts >= 2 ? accounts : 0, 2);
    SetScrollPos(kScrollBar, 0);
    ShowPage();
    backend().HideWaitPopup();
}

// Recalculates the entries and the grand total but leaves the blocks alone, so callers follow it
// with ShowPage.
void CTotalsDlg::Compute() {
    entries_ =
        ComputeTotals(app_.tables(), app_.Terms(), app_.Now(), app_.settings().displayCurrencyIndex,
                      reconciledOnly_, LoadString(kAllAccountsText));
    // Keeps the page valid if the new entries are fewer; the inner max stops the upper bound from
    // falling to -1 without accounts.
    position_ = std::clamp(position_, 0, std::max(AccountCount() - 1, 0));
    ShowGrandTotal();
}

void CTotalsDlg::ShowPage() {
    // The top block is filled unconditionally, so entries_ must hold at least one entry.
    ShowBlock(0, entries_[static_cast<std::size_t>(position_)]);
    // With one account the all-accounts entry would only repeat it.
    const bool bottom = AccountCount() >= 2;
    const Block& block = kBlocks[1];
    for (int id :
         {block.name, block.remainedLabel, block.remained, block.incomeLabel, block.income,
          block.incomeArrow, block.thusLabel, block.thus, block.spentLabel, block.spent,
          block.spentArrow, block.share, block.balanceLabel, block.balance, block.included})
        Show(id, bottom);
    // Has to come after the loop: ShowBlock hides the include box again for the all-accounts
    // entry, which the loop has just shown.
    if (bottom)
        ShowBlock(1, entries_[static_cast<std::size_t>(position_) + 1]);
    // OnPaint draws the rule according to position_, so a page change needs a repaint as well as
    // new texts.
    Invalidate();
}

void CTotalsDlg::ShowBlock(int index, const TotalsEntry& entry) {
    const Block& block = kBlocks[index];
    SetText(block.name, entry.name);
    ShowAmount(*this, block.remained, entry.remained, app_);
    SetText(block.income, app_.FormatAmount(entry.income));
    ShowAmount(*this, block.thus, entry.Thus(), app_);
    ShowAmount(*this, block.spent, entry.spent, app_);
    // The share is measured against Thus(), not against the month's income alone.
    SetText(block.share, SpentShareText(entry.spent, entry.Thus()));
    ShowAmount(*this, block.balance, entry.Balance(), app_);
    Show(block.included, !entry.IsAllAccounts());
    SetChecked(block.included, entry.Included());
}

// Works from entries_ and not from the account table, so a changed flag must reach the entry
// before this is called.
void CTotalsDlg::ShowGrandTotal() {
    ShowAmount(*this, kGrandTotal, GrandTotal(entries_), app_);
}

void CTotalsDlg::OnCommand(int id) {
    if (id == kReconciledOnly) {
        reconciledOnly_ = !reconciledOnly_;
        SetChecked(kReconciledOnly, reconciledOnly_);
        if (reconciledOnly_)
            MessageBox(LoadString(kReconciledOnlyMessage));
        Compute();
        return ShowPage();
    }
    for (int block = 0; block < kBlockCount; ++block) {
        if (id == kBlocks[block].included)
            return OnIncludeBox(block);
    }
    ScreenFrame::OnCommand(id);
}

// Unlike the reconciled-only box, this one is read after the tap for the new state, while
// entry.Included() still holds the old one. That old state is what puts the box back when the
// change can't be made.
void CTotalsDlg::OnIncludeBox(int block) {
    TotalsEntry& entry = entries_[static_cast<std::size_t>(position_ + block)];
    const int box = kBlocks[block].included;
    AccountRecord account{};
    // The all-accounts entry is tested first, as it has no account record of its own. Reading the
    // record afresh means the rewrite below changes its flag and keeps its other fields.
    if (entry.IsAllAccounts() || !app_.tables().accounts.ReadKey(entry.accountKey, account))
        return SetChecked(box, entry.Included());
    if (IsChecked(box))
        account.optionFlags |= kAccountInGrandTotal;
    else
        account.optionFlags &= ~kAccountInGrandTotal;
    const WriteResult written = app_.tables().accounts.RewriteKey(entry.accountKey, account);
    if (!written) {
        MessageBox(written.Message());
        return SetChecked(box, entry.Included());
    }
    // Copied only after a successful write, so the entry and the grand total never run ahead of
    // the table.
    entry.optionFlags = account.optionFlags;
    ShowGrandTotal();
}

void CTotalsDlg::OnSelChange(int id) {
    if (id != kCurrencyList)
        return;
    const int chosen = Selection(kCurrencyList);
    // The negative test comes first because a cast of -1 to unsigned would pass for a huge index.
    // Choosing the current currency again skips the recalculation.
    if (chosen < 0 || static_cast<std::uint32_t>(chosen) == app_.settings().displayCurrencyIndex)
        return;
    app_.settings().displayCurrencyIndex = static_cast<std::uint32_t>(chosen);
    Compute();
    ShowPage();
}

void CTotalsDlg::OnScroll(int id, ScrollRequest /*request*/) {
    if (id != kScrollBar)
        return;
    // Same limit as in Compute, so the entry after position_ can be read when there are two or
    // more accounts.
    position_ = std::clamp(ScrollPos(kScrollBar), 0, std::max(AccountCount() - 1, 0));
    ShowPage();
}

void CTotalsDlg::OnTap(int id) {
    for (int block = 0; block < kBlockCount; ++block) {
        if (id == kBlocks[block].incomeArrow)
            return OpenRecap(block, true);
        if (id == kBlocks[block].spentArrow)
            return OpenRecap(block, false);
    }
    ScreenFrame::OnTap(id);
}

void CTotalsDlg::OpenRecap(int block, bool income) {
    const std::size_t at = static_cast<std::size_t>(position_ + block);
    // With few entries the second block may have none behind it.
    if (at >= entries_.size())
        return;
    RecapQuery query;
    // Zero months back gives the first of the current month, so the recap runs from there to now.
    query.start = FirstOfMonthBefore(app_.Now(), 0);
    query.end = app_.Now();
    query.accountKey = entries_[at].accountKey;
    query.income = income;
    query.reconciledOnly = reconciledOnly_;
    CRecapDlg recap(backend(), app_, query);
    recap.DoModal();
    // The recap may have changed the display currency.
    Select(kCurrencyList, static_cast<int>(app_.settings().displayCurrencyIndex));
    // Needed even if the currency is unchanged: operations can be modified from the recap, which
    // alters the totals.
    Compute();
    ShowPage();
}

void CTotalsDlg::OnDrawItem(DrawItem& item) {
    // The short title bar sits level with the currency list: no upward shift of its caption.
    if (item.id == kControlTitleBar)
        return DrawSkinButton(item, kBitmapTitleBar, caption(), 0, 0, kWeightBold);
    ScreenFrame::OnDrawItem(item);
}

void CTotalsDlg::OnPaint(Surface& surface) {
    // The same test as for the bottom block in ShowPage: no second block, no rule. It also guards
    // the read of the next entry below.
    if (AccountCount() < 2)
        return;
    const bool allBelow = entries_[static_cast<std::size_t>(position_) + 1].IsAllAccounts();
    const int line = allBelow ? kRuleLineBeforeAll : kRuleLine;
    // The band starts at y 133 and ends at 136. A 2-pixel black line then covers 133 to 135 and
    // leaves one white row; above the all-accounts entry the 3-pixel line fills the band.
    surface.FillRect({0, kRuleY - 1, kRuleWidth, kRuleY - 1 + kRuleUnderlay}, kWhite);
    surface.FillRect({0, kRuleY - 1, kRuleWidth, kRuleY - 1 + line}, kBlack);
}

} // namespace tb
