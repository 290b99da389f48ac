// One read of the ledger for an export, so that writing many files never reads a table again.
#include "export/ExportBook.h"

#include "ledger/Balances.h"
#include "ledger/CurrencyCodes.h"
#include "ledger/KeyMap.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

// Loads the ledger tables into memory once and answers lookups from that copy. Read takes the
// terms first, because each operation's effective date comes from them, then the names, then the
// accounts, and last the operations, which are attached to accounts already listed. BalanceAt
// later walks only the indexes that Read stored for one account.
template <std::size_t N> std::string FieldBytes(const char (&field)[N]) {
    return std::string(field, FieldLength(field, N));
}

void ReadTypeNames(const Table<TypeRecord>& table,
                   std::unordered_map<std::uint32_t, std::string>& names) {
    table.ForEach([&](unsigned, std::uint32_t key, const TypeRecord& type) {
        // emplace keeps the first record when a key occurs twice.
        names.emplace(key, FieldBytes(type.name));
    });
}

} // namespace

ExportBook ExportBook::Read(const LedgerTables& tables) {
    ExportBook book;
    book.terms_ = LedgerTerms::Load(tables);
    ReadTypeNames(tables.expenseTypes, book.expenseTypes_);
    ReadTypeNames(tables.incomeTypes, book.incomeTypes_);
    tables.modes.ForEach([&](unsigned, std::uint32_t key, const ModeRecord& mode) {
        book.modes_.emplace(key, mode);
    });
    // A currency is known by its row, so an unreadable row keeps its place.
    const unsigned currencies = tables.currencies.Count();
    // Rows count from 1 but the two vectors from 0, so currencyIndex 0 is row 1. If row 3 cannot
    // be read, index 2 holds empty strings and row 4 still lands at index 3.
    for (unsigned row = 1; row <= currencies; ++row) {
        CurrencyRecord currency{};
        const bool read = tables.currencies.Read(row, currency);
        book.currencyNames_.push_back(read ? FieldBytes(currency.name) : std::string());
        book.currencyCodes_.emplace_back(read ? IsoCurrencyCode(currency.isoNumber) : "");
    }

    KeyMap<std::size_t> slotOf;
    tables.accounts.ForEach([&](unsigned, std::uint32_t key, const AccountRecord& account) {
        // The size before push_back is the index this account is about to get, so the two lines
        // must stay in this order.
        slotOf.Emplace(key, book.accounts_.size());
        book.accounts_.push_back(ExportAccount{key, account, {}});
    });
    book.operations_.reserve(tables.operations.Count());
    tables.operations.ForEach([&](unsigned, std::uint32_t key, const OperationRecord& operation) {
        // Stores the position the operation takes in the push_back below: the fifth operation is
        // listed as index 4. One whose account is unknown is kept in operations_ but listed
        // nowhere.
        if (const std::size_t* slot = slotOf.Find(operation.accountKey))
            book.accounts_[*slot].operations.push_back(
                static_cast<std::uint32_t>(book.operations_.size()));
        book.operations_.push_back(
            ExportOperation{key, operation, book.terms_.EffectiveDateOf(operation)});
    });
    return book;
}

std::string_view ExportBook::TypeName(std::uint32_t typeKey, bool income) const {
    const auto& names = income ? incomeTypes_ : expenseTypes_;
    const auto found = names.find(typeKey);
    // The view points into the book's own string, so it must not outlive the book.
    return found == names.end() ? std::string_view() : std::string_view(found->second);
}

const ModeRecord* ExportBook::Mode(std::uint32_t modeKey) const {
    const auto found = modes_.find(modeKey);
    return found == modes_.end() ? nullptr : &found->second;
}

bool ExportBook::NumbersCheques(std::uint32_t modeKey) const {
    const ModeRecord* mode = modeKey == 0 ? nullptr : Mode(modeKey);
    // A counter of 0 already numbers cheques, while -1 does not.
    return mode != nullptr && mode->chequeCounter >= kFirstNumberedChequeCounter;
}

std::string_view ExportBook::CurrencyName(std::uint32_t currencyIndex) const {
    return currencyIndex < currencyNames_.size() ? std::string_view(currencyNames_[currencyIndex])
                                                 : std::string_view();
}

std::string_view ExportBook::CurrencyCode(std::uint32_t currencyIndex) const {
    return currencyIndex < currencyCodes_.size() ? std::string_view(currencyCodes_[currencyIndex])
                                                 : std::string_view();
}

// The account must come from this book, since its indexes point into operations_. No operation is
// filtered by date here; its effective date and the instant both go to AddToBalance.
Amount ExportBook::BalanceAt(const ExportAccount& account, LedgerDate now,
                             LedgerDate instant) const {
    // Balance adds the account's operations in table order; the others leave its sum alone.
    Amount sum = ArchiveBalance(account.record, now, instant);
    for (const std::uint32_t index : account.operations) {
        const ExportOperation& exported = operations_[index];
        const OperationRecord& operation = exported.record;
        // Converted to the account's currency before it is added: 100 at a factor of 0.5 is passed
        // on as 50.
        const Amount amount =
            operation.amount *
            terms_.ConversionFactor(operation.currencyIndex, account.record.currencyIndex);
        AddToBalance(sum, operation, exported.effective, amount, terms_, instant);
    }
    return sum;
}

} // namespace tb
