// The edit list's entries, status, sort, line texts, detail text, ticks by symbol and sum.
#include "review/EditListRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ledger/Balances.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/RecordText.h"
#include "platform/ReorderInPlace.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "strings/Windows1252.h"

namespace tb {

namespace {

// An amount as an unsigned number in the same order: negative amounts below positive ones, both
// zeros equal. Amounts are never NaN.
std::uint32_t OrderedBits(Amount amount) {
    // Positive and negative zero have different bits, so both are given the one middle value by
    // hand.
    if (amount == 0)
        return 0x80000000u;
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof amount);
    std::memcpy(&bits, &amount, sizeof bits);
    // Setting the top bit lifts positive amounts above the middle; flipping every bit of a
    // negative one puts it below and reverses its order, since its raw bits grow as it gets
    // smaller. So -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives 0xBF800000.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

constexpr LedgerDate kOneSecond = 1;

// The first moment of the span belongs to it, the end does not, so an operation at midnight on 1
// June counts for June and not for May.
bool InSpan(LedgerDate date, const MonthSpan& span, bool bounded) {
    return date >= span.from && (!bounded || date < span.to);
}

// Names with their places in the order ignoring letter case.
template <typename Record>
std::vector<std::pair<std::uint32_t, std::string>> NamesOf(const Table<Record>& table) {
    std::vector<std::pair<std::uint32_t, std::string>> names;
    table.ForEach([&](unsigned, std::uint32_t key, const Record& record) {
        // The text keeps its stored encoding here; EditListNames::Load converts it only after
        // ranking.
        names.emplace_back(key, std::string(record.name, FieldLength(record.name, kNameSize)));
    });
    return names;
}

// The sign shown comes from the income flag, as it does in the sort by amount and in RunningSum.
std::string Signed(const CTallyApp& app, Amount amount, bool expense) {
    std::string text = app.FormatAmount(amount);
    return expense ? "-" + text : text;
}

} // namespace

// Any moment in May gives 1 May up to 1 June; the -1 asks for the month after.
MonthSpan ViewedMonth(LedgerDate viewed) {
    return {FirstOfMonthBefore(viewed, 0), FirstOfMonthBefore(viewed, -1)};
}

// A single pass over the operations both collects the entries and builds the balance remaining
// just before the span.
EditListLoad LoadEditList(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                          std::uint32_t accountFilter, LedgerDate viewed, bool bounded) {
    EditListLoad load;
    const MonthSpan span = ViewedMonth(viewed);
    AccountRecord account{};
    // When the key has no account record, the entries are still filtered by that key, but no
    // balance is computed.
    const bool oneAccount = accountFilter != 0 && tables.accounts.ReadKey(accountFilter, account);
    // The last second of the previous month, so that the balance stops right where the span
    // starts.
    const LedgerDate before = span.from - kOneSecond;
    // Every operation may be taken for every account: one allocation instead of a growing list.
    if (accountFilter == 0)
        load.entries.reserve(tables.operations.Count());
    if (oneAccount)
        load.remained = ArchiveBalance(account, now, before);
    tables.operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& operation) {
        if (accountFilter != 0 && operation.accountKey != accountFilter)
            return;
        const LedgerDate effective = terms.EffectiveDateOf(operation);
        // This comes before the span test because operations left out of the list still have to
        // reach the balance. Each amount is first converted to the account's own currency.
        if (oneAccount) {
            const Amount amount = operation.amount * terms.ConversionFactor(operation.currencyIndex,
                                                                            account.currencyIndex);
            AddToBalance(load.remained, operation, effective, amount, terms, before);
        }
        // Either date is enough: an operation dated 30 April that takes effect on 3 May is listed
        // in both months.
        if (!InSpan(effective, span, bounded) && !InSpan(operation.date, span, bounded))
            return;
        EditListEntry entry{key, operation};
        // Only the entry's copy loses its tick; the record in the table is not touched.
        entry.record.flags &= static_cast<std::uint8_t>(~kOpMarked);
        load.entries.push_back(entry);
    });
    return load;
}

// The base value is chosen first, and the repetitive flag then moves it up by a fixed offset.
// Reconciled wins over to come, whatever the date, and an operation taking effect exactly now is
// no longer to come.
RowCategory CategoryOf(const OperationRecord& operation, LedgerDate effective, LedgerDate now) {
    int category = 0;
    if (operation.flags & kOpReconciled)
        category = static_cast<int>(RowCategory::Reconciled);
    else if (effective > now)
        category = static_cast<int>(RowCategory::ToCome);
    if (operation.flags & kOpRepetitive)
        category += static_cast<int>(RowCategory::EffectiveRepetitive);
    return static_cast<RowCategory>(category);
}

// Relies on the repetitive categories being the last values of the enum.
bool IsRepetitive(RowCategory category) {
    return category >= RowCategory::EffectiveRepetitive;
}

RowCategory BaseCategory(RowCategory category) {
    // Takes back the offset CategoryOf added; the 3 must stay equal to the value of
    // EffectiveRepetitive.
    return IsRepetitive(category) ? static_cast<RowCategory>(static_cast<int>(category) - 3)
                                  : category;
}

SortStates InitialSortStates() {
    return {SortState::DescendingActive, SortState::DescendingIdle, SortState::DescendingIdle,
            SortState::DescendingIdle};
}

// An idle column keeps its direction and resumes it when tapped; only a tap on the active column
// turns the order around. From the initial states, tapping Type sorts it descending, a second tap
// ascending, and after a visit to Date the next tap on Type is ascending again.
SortStates TapHeader(const SortStates& states, SortColumn tapped) {
    SortStates next = states;
    for (int column = 0; column < kSortColumnCount; ++column) {
        SortState& state = next[static_cast<std::size_t>(column)];
        if (column == static_cast<int>(tapped)) {
            const bool toDescending =
                state == SortState::AscendingActive || state == SortState::DescendingIdle;
            state = toDescending ? SortState::DescendingActive : SortState::AscendingActive;
        } else if (state == SortState::DescendingActive) {
            state = SortState::DescendingIdle;
        } else if (state == SortState::AscendingActive) {
            state = SortState::AscendingIdle;
        }
    }
    return next;
}

SortColumn ActiveColumn(const SortStates& states) {
    for (int column = 0; column < kSortColumnCount; ++column) {
        const SortState state = states[static_cast<std::size_t>(column)];
        if (state == SortState::DescendingActive || state == SortState::AscendingActive)
            return static_cast<SortColumn>(column);
    }
    // TapHeader always leaves one column active; the date is the fallback for states that have
    // none.
    return SortColumn::Date;
}

bool IsDescending(SortState state) {
    return state == SortState::DescendingActive || state == SortState::DescendingIdle;
}

// Ranks are worked out once for all names together, so that sorting compares plain numbers instead
// of texts. They are a snapshot: names changed later need a new load.
EditListNames EditListNames::Load(const CTallyApp& app) {
    EditListNames names;
    const LedgerTables& tables = app.tables();
    auto income = NamesOf(tables.incomeTypes);
    auto expense = NamesOf(tables.expenseTypes);
    auto modes = NamesOf(tables.modes);
    // Brought to the encoding of the stored names, because the comparison works on those bytes.
    const std::string transfer = Utf8ToWindows1252(LoadString(kTransferText));
    // Every name shown, in the order ignoring case, then each one's place.
    std::vector<std::string> order{std::string(), transfer};
    for (const auto* list : {&income, &expense, &modes}) {
        for (const auto& entry : *list)
            order.push_back(entry.second);
    }
    auto less = [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; };
    std::sort(order.begin(), order.end(), less);
    auto rankOf = [&](const std::string& stored) {
        // The rank is the place of the first equal name, so names differing only in case share
        // one. If "Bank" and "bank" stand at places 4 and 5, both get 4.
        return static_cast<std::uint32_t>(
            std::lower_bound(order.begin(), order.end(), stored, less) - order.begin());
    };
    auto convert = [&](const std::vector<std::pair<std::uint32_t, std::string>>& from,
                       std::vector<std::pair<std::uint32_t, Name>>& to) {
        for (const auto& [key, stored] : from)
            to.emplace_back(key, Name{Windows1252ToUtf8(stored), rankOf(stored)});
        // Find searches by halves, which needs the keys in ascending order.
        std::sort(to.begin(), to.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    convert(income, names.incomeTypes_);
    convert(expense, names.expenseTypes_);
    convert(modes, names.modes_);
    names.noName_ = {std::string(), rankOf(std::string())};
    names.transfer_ = {LoadString(kTransferText), rankOf(transfer)};
    return names;
}

const EditListNames::Name&
EditListNames::Find(const std::vector<std::pair<std::uint32_t, Name>>& names, std::uint32_t key,
                    const Name& missing) const {
    auto found =
        std::lower_bound(names.begin(), names.end(), key,
                         [](const auto& entry, std::uint32_t k) { return entry.first < k; });
    // The search stops at the first key not below the one wanted, so a deleted or unknown key must
    // be told apart here and gets the `missing` name.
    return found != names.end() && found->first == key ? found->second : missing;
}

const std::string& EditListNames::TypeName(const OperationRecord& operation) const {
    const bool income = (operation.flags & kOpIncome) != 0;
    return Find(income ? incomeTypes_ : expenseTypes_, operation.typeKey, noName_).text;
}

const std::string& EditListNames::ModeName(const OperationRecord& operation) const {
    // Mode key 0 stands for a transfer and is not looked up in the table; ModeRank makes the same
    // exception so that order and text agree.
    if (operation.modeKey == 0)
        return transfer_.text;
    return Find(modes_, operation.modeKey, noName_).text;
}

std::uint32_t EditListNames::TypeRank(const OperationRecord& operation) const {
    const bool income = (operation.flags & kOpIncome) != 0;
    return Find(income ? incomeTypes_ : expenseTypes_, operation.typeKey, noName_).rank;
}

std::uint32_t EditListNames::ModeRank(const OperationRecord& operation) const {
    if (operation.modeKey == 0)
        return transfer_.rank;
    return Find(modes_, operation.modeKey, noName_).rank;
}

std::vector<std::uint32_t> SortOrder(const std::vector<EditListEntry>& entries, SortColumn column,
                                     bool descending, const EditListNames& names) {
    // The passes move small words, the key in the high half and the index in the low half; the key
    // is mapped to an unsigned number in the same order (equal keys to equal numbers), turned
    // around for a descending sort, so that every pass compares ascending and only keys compare.
    // The records stay where they are.
    const std::size_t count = entries.size();
    std::vector<std::uint64_t> keyed(count);
    for (std::size_t i = 0; i < count; ++i) {
        const OperationRecord& operation = entries[i].record;
        std::uint32_t key = 0;
        switch (column) {
        case SortColumn::Date:
            // The key is the operation's own date, while MakeLine prints the effective one.
            key = operation.date;
            break;
        case SortColumn::Type:
            key = names.TypeRank(operation);
            break;
        case SortColumn::Mode:
            key = names.ModeRank(operation);
            break;
        case SortColumn::Amount:
            // Expenses are negated so that they sort below the incomes. Amounts are compared as
            // stored, without conversion to a common currency.
            key = OrderedBits((operation.flags & kOpIncome) ? operation.amount : -operation.amount);
            break;
        }
        if (descending)
            key = ~key;
        // The key is widened before the shift, which would otherwise push it out of its 32 bits.
        // The low half limits the list to 32-bit indexes.
        keyed[i] = std::uint64_t{key} << 32 | static_cast<std::uint32_t>(i);
    }
    auto keyOf = [](std::uint64_t word) { return static_cast<std::uint32_t>(word >> 32); };
    // Each gap's passes bubble every chain of positions gap apart until it is in order, moving
    // only entries that are strictly out of order: that is a stable sort of each chain, and a
    // stable sort has one result. An insertion sort of each chain gives it with far fewer
    // comparisons than whole passes over the list; the chains are disjoint, so they are sorted
    // side by side, walking the list from the front.
    std::size_t gap = count;
    // The gaps halve down to 1: ten entries take 5, 2, 1. Wide gaps can carry an entry past
    // another with an equal key, so the order of ties depends on this sequence; other gaps or a
    // library sort may place them differently.
    while (gap > 1) {
        gap /= 2;
        for (std::size_t i = gap; i < count; ++i) {
            const std::uint64_t moving = keyed[i];
            const std::uint32_t movingKey = keyOf(moving);
            std::size_t j = i;
            // Only the key halves are compared, and strictly; comparing whole words would let the
            // index decide between equal keys.
            while (j >= gap && keyOf(keyed[j - gap]) > movingKey) {
                keyed[j] = keyed[j - gap];
                j -= gap;
            }
            keyed[j] = moving;
        }
    }
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint32_t>(keyed[i]);
    return order;
}

void SortEntries(std::vector<EditListEntry>& entries, SortColumn column, bool descending,
                 const EditListNames& names) {
    // The entries themselves move, so a position noted before the call may mean another entry
    // afterwards.
    ReorderInPlace(entries, SortOrder(entries, column, descending, names));
}

EditListLine MakeLine(const CTallyApp& app, const LedgerTerms& terms, const EditListNames& names,
                      const OperationRecord& operation, std::uint32_t displayCurrency) {
    EditListLine line;
    const CivilDate day = CivilDateOf(terms.EffectiveDateOf(operation));
    const RegionalSettings& regional = app.regional();
    // Any other regional order puts the month first. The year is left out: 7 March reads 7/3 or
    // 3/7 with a slash as separator.
    const bool dayFirst = regional.dateOrder == kDateOrderDayMonthYear;
    char date[16];
    std::snprintf(date, sizeof date, "%d%c%d", dayFirst ? day.day : day.month,
                  regional.dateSeparator, dayFirst ? day.month : day.day);
    line.date = date;
    line.type = names.TypeName(operation);
    line.mode = names.ModeName(operation);
    const Amount factor = terms.ConversionFactor(operation.currencyIndex, displayCurrency);
    line.amount = Signed(app, operation.amount * factor, !(operation.flags & kOpIncome));
    return line;
}

// Unlike a list line, the detail gives the amount in the operation's own currency, followed by its
// code.
std::string DetailText(const CTallyApp& app, const EditListNames& names,
                       const OperationRecord& operation) {
    const bool income = (operation.flags & kOpIncome) != 0;
    CurrencyRecord currency{};
    std::string code;
    // Currency indexes start at 0 and record numbers at 1, so index 0 reads record 1. If the read
    // fails, the code stays empty.
    if (app.tables().currencies.Read(operation.currencyIndex + 1, currency))
        code = IsoCurrencyCode(currency.isoNumber);
    std::string text = app.FormatDate(app.EffectiveDate(operation), true) + "\t" +
                       Signed(app, operation.amount, !income) + " " + code + "\n" +
                       names.TypeName(operation) + ", " + names.ModeName(operation);
    if (operation.flags & kOpTransfer) {
        AccountRecord own{};
        AccountRecord peer{};
        std::string ownName = app.GetAccount(operation.accountKey, own) ? LoadText(own.name) : "";
        std::string peerName;
        // The other account is reached through the twin operation; if either cannot be found, its
        // name stays empty and the arrow is still written.
        if (auto twin = app.tables().operations.ByKey(operation.twinKey);
            twin && app.GetAccount(twin->accountKey, peer))
            peerName = LoadText(peer.name);
        // The arrow follows the money, from the expense side to the income side. An income on
        // Savings whose twin is on Checking reads "Checking -> Savings".
        text += " :\n" + (income ? peerName : ownName) + " -> " + (income ? ownName : peerName);
    }
    return text + "\n" + LoadText(operation.memo);
}

// The status choices compare the base category, so a repetitive reconciled row is ticked by
// Reconciled as well as by Repetitive.
bool ChoiceTicks(SymbolChoice choice, RowCategory category) {
    const RowCategory base = BaseCategory(category);
    switch (choice) {
    case SymbolChoice::UncheckAll:
        return false;
    case SymbolChoice::Effective:
        return base == RowCategory::Effective;
    case SymbolChoice::ToCome:
        return base == RowCategory::ToCome;
    case SymbolChoice::Repetitive:
        return IsRepetitive(category);
    case SymbolChoice::Reconciled:
        return base == RowCategory::Reconciled;
    case SymbolChoice::EffectiveToCome:
        // With three base categories, excluding one selects the other two.
        return base != RowCategory::Reconciled;
    case SymbolChoice::EffectiveReconciled:
        return base != RowCategory::ToCome;
    case SymbolChoice::CheckAll:
        return true;
    }
    return false;
}

// The start is added as it is, so it must already be in the display currency; only the ticked
// amounts are converted. From 100, a ticked income of 20 and a ticked expense of 50 give 70, and
// unticked entries change nothing.
Amount RunningSum(const std::vector<EditListEntry>& entries, Amount start, const LedgerTerms& terms,
                  std::uint32_t displayCurrency) {
    Amount sum = start;
    for (const EditListEntry& entry : entries) {
        const OperationRecord& operation = entry.record;
        if (!(operation.flags & kOpMarked))
            continue;
        const Amount amount =
            operation.amount * terms.ConversionFactor(operation.currencyIndex, displayCurrency);
        if (operation.flags & kOpIncome)
            sum += amount;
        else
            sum -= amount;
    }
    return sum;
}

int EditListScrollMaximum(std::size_t entries, int rowsShown) {
    // The maximum is the index of the last entry, not the last possible first row: with ten rows
    // shown, 25 entries give 24 and 10 entries give 0. rowsShown must not be negative, as the cast
    // would turn it into a huge number.
    return entries > static_cast<std::size_t>(rowsShown) ? static_cast<int>(entries) - 1 : 0;
}

} // namespace tb
