// What the edit list computes: the operations of a month, their status, the sort by column, the
// texts of the lines and of the detail popup, the ticks by symbol and the running sum.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"

namespace tb {

// One row of the list: the operation's key and a working copy of its record, whose marked flag
// is the row's tick.
struct EditListEntry {
    std::uint32_t key = 0;
    OperationRecord record{};
};

// The first day of the viewed month and of the month after, at midnight.
struct MonthSpan {
    LedgerDate from = 0;
    LedgerDate to = 0;
};
MonthSpan ViewedMonth(LedgerDate viewed);

// The operations listed and the balance the month starts from.
struct EditListLoad {
    std::vector<EditListEntry> entries;
    // The account's balance at the last second before the month, in its own currency; 0 for
    // every account.
    Amount remained = 0;
};

// The operations of one account (0: of every account) in table order whose effective or stored
// date falls in the viewed month, or from its first day on when not bounded; their ticks cleared.
// For one account, one walk of the operations also gives the balance before the month exactly
// as Balance does.
EditListLoad LoadEditList(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                          std::uint32_t accountFilter, LedgerDate viewed, bool bounded);

// A row's status symbols.
enum class RowCategory {
    Effective = 0,
    ToCome = 1,
    Reconciled = 2,
    EffectiveRepetitive = 3,
    ToComeRepetitive = 4,
    ReconciledRepetitive = 5,
};
RowCategory CategoryOf(const OperationRecord& operation, LedgerDate effective, LedgerDate now);
bool IsRepetitive(RowCategory category);
// Effective, to come or reconciled, the repetitive flag set aside.
RowCategory BaseCategory(RowCategory category);

// Column headers: exactly one column is active at a time.
enum class SortState {
    DescendingActive = 1,
    AscendingActive = 2,
    DescendingIdle = 3,
    AscendingIdle = 4,
};
enum class SortColumn { Date = 0, Type = 1, Mode = 2, Amount = 3 };
inline constexpr int kSortColumnCount = 4;
using SortStates = std::array<SortState, kSortColumnCount>;

// Date descending, the others idle descending.
SortStates InitialSortStates();
// A tap on a header: the active column reverses, an idle one becomes active in the direction it
// had, and the column active before goes idle keeping its direction.
SortStates TapHeader(const SortStates& states, SortColumn tapped);
SortColumn ActiveColumn(const SortStates& states);
bool IsDescending(SortState state);

// The names the type and mode columns show and sort by, read once per load.
class EditListNames {
  public:
    static EditListNames Load(const CTallyApp& app);
    // UTF-8 names; an unknown type gives an empty text, an operation without mode "Transfer".
    const std::string& TypeName(const OperationRecord& operation) const;
    const std::string& ModeName(const OperationRecord& operation) const;
    // The place of the name in the order of names ignoring letter case; equal names share it.
    std::uint32_t TypeRank(const OperationRecord& operation) const;
    std::uint32_t ModeRank(const OperationRecord& operation) const;

  private:
    struct Name {
        std::string text;
        std::uint32_t rank = 0;
    };
    const Name& Find(const std::vector<std::pair<std::uint32_t, Name>>& names, std::uint32_t key,
                     const Name& missing) const;

    std::vector<std::pair<std::uint32_t, Name>> incomeTypes_;
    std::vector<std::pair<std::uint32_t, Name>> expenseTypes_;
    std::vector<std::pair<std::uint32_t, Name>> modes_;
    Name noName_;
    Name transfer_;
};

// Sorts by the column: the stored date, the type's or mode's name ignoring case, or the stored
// amount negated for an expense (whatever its currency). A shell sort with halving gaps, each gap
// passed over until a pass swaps nothing; ties keep the order the passes leave.
void SortEntries(std::vector<EditListEntry>& entries, SortColumn column, bool descending,
                 const EditListNames& names);
// The same sort as the positions of the entries in their new order.
std::vector<std::uint32_t> SortOrder(const std::vector<EditListEntry>& entries, SortColumn column,
                                     bool descending, const EditListNames& names);

// The texts of one line of the four lists.
struct EditListLine {
    std::string date; // day and month of the effective date in the regional order
    std::string type;
    std::string mode;
    std::string amount; // converted to the display currency, "-" before an expense
};
EditListLine MakeLine(const CTallyApp& app, const LedgerTerms& terms, const EditListNames& names,
                      const OperationRecord& operation, std::uint32_t displayCurrency);

// The detail popup's text: the effective date and the amount in the operation's own currency,
// the type and mode, for a transfer the two accounts, then the memo.
std::string DetailText(const CTallyApp& app, const EditListNames& names,
                       const OperationRecord& operation);

// What the selection by symbol ticks.
enum class SymbolChoice {
    UncheckAll = 0,
    Effective = 1,
    ToCome = 2,
    Repetitive = 3,
    Reconciled = 4,
    EffectiveToCome = 5,
    EffectiveReconciled = 6,
    CheckAll = 7,
};
bool ChoiceTicks(SymbolChoice choice, RowCategory category);

// The start plus every ticked income and minus every ticked expense, each converted to the
// display currency.
Amount RunningSum(const std::vector<EditListEntry>& entries, Amount start, const LedgerTerms& terms,
                  std::uint32_t displayCurrency);

// The scroll bar's largest position: the last entry when they do not fit in the rows, else 0.
int EditListScrollMaximum(std::size_t entries, int rowsShown);

} // namespace tb
