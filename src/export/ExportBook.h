// The ledger as an export reads it: every table read once, operations kept in table order and
// listed per account, names as the records hold them (Windows-1252 bytes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

// A mode numbers cheques when its counter is 0 or more.
inline constexpr std::int32_t kFirstNumberedChequeCounter = 0;

struct ExportOperation {
    std::uint32_t key = 0;
    OperationRecord record{};
    LedgerDate effective = 0; // EffectiveDate of the record
};

struct ExportAccount {
    std::uint32_t key = 0;
    AccountRecord record{};
    // Indexes into ExportBook::operations() of this account's operations, in table order.
    std::vector<std::uint32_t> operations;
};

class ExportBook {
  public:
    // Reads accounts, operations, types, modes and currencies once.
    static ExportBook Read(const LedgerTables& tables);

    const std::vector<ExportAccount>& accounts() const { return accounts_; }
    // Every operation in table order, those of unknown accounts included.
    const std::vector<ExportOperation>& operations() const { return operations_; }
    const LedgerTerms& terms() const { return terms_; }

    // The bytes of a type's name (an income type when income is set); empty for an unknown key.
    std::string_view TypeName(std::uint32_t typeKey, bool income) const;
    // The mode with this key; nullptr for a transfer (key 0) or an unknown key.
    const ModeRecord* Mode(std::uint32_t modeKey) const;
    bool NumbersCheques(std::uint32_t modeKey) const;
    // The bytes of the name of the currency row; empty for an unknown row.
    std::string_view CurrencyName(std::uint32_t currencyIndex) const;
    // The ISO 4217 code of the currency row ("EUR"); empty for an unknown row or number.
    std::string_view CurrencyCode(std::uint32_t currencyIndex) const;

    // The account's balance at instant in its own currency, exactly as Balance computes it,
    // from this account's operations only; archive slots count back from now's month.
    Amount BalanceAt(const ExportAccount& account, LedgerDate now, LedgerDate instant) const;

  private:
    std::vector<ExportAccount> accounts_;
    std::vector<ExportOperation> operations_;
    LedgerTerms terms_;
    std::unordered_map<std::uint32_t, std::string> expenseTypes_;
    std::unordered_map<std::uint32_t, std::string> incomeTypes_;
    std::unordered_map<std::uint32_t, ModeRecord> modes_;
    std::vector<std::string> currencyNames_;
    std::vector<std::string> currencyCodes_;
};

} // namespace tb
