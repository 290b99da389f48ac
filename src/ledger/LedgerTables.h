// The ledger's tables as typed views over one open ledger file.
#pragma once

#include "ledger/Table.h"

namespace tb {

class LedgerTables {
  public:
    explicit LedgerTables(CDataFile& file)
        : operations(file, TableId::Operations), accounts(file, TableId::Accounts),
          modes(file, TableId::Modes), expenseTypes(file, TableId::ExpenseTypes),
          incomeTypes(file, TableId::IncomeTypes), currencies(file, TableId::Currencies),
          bankFees(file, TableId::BankFees), importProfiles(file, TableId::ImportProfiles),
          settings(file, TableId::Settings), file_(&file) {}

    Table<OperationRecord> operations;         // J
    Table<AccountRecord> accounts;             // A
    Table<ModeRecord> modes;                   // B
    Table<TypeRecord> expenseTypes;            // C
    Table<TypeRecord> incomeTypes;             // D
    Table<CurrencyRecord> currencies;          // F
    Table<BankFeeRecord> bankFees;             // G
    Table<ImportProfileRecord> importProfiles; // H
    Table<SettingsRecord> settings;            // I

    Table<TypeRecord>& types(bool income) { return income ? incomeTypes : expenseTypes; }
    const Table<TypeRecord>& types(bool income) const {
        return income ? incomeTypes : expenseTypes;
    }
    // The key of the record at a list position (index position + 1) of A, B, C or D; 0 for none.
    std::uint32_t KeyAtPosition(TableId table, int position) const;
    // The list position of the record with key; -1 for none.
    int PositionOfKey(TableId table, std::uint32_t key) const;
    unsigned Count(TableId table) const;
    unsigned IndexOf(TableId table, std::uint32_t key) const;
    std::uint32_t KeyAt(TableId table, unsigned index) const;

    // Applies change() as one all-or-nothing change of the ledger (see ApplyChange).
    template <typename Change> WriteResult Apply(Change&& change) {
        return ApplyChange(*file_, std::forward<Change>(change));
    }

    // Rewrites the record with key in a name-sorted table and sorts the table again, as one change;
    // the result carries the record's index after the sort.
    template <typename Record>
    WriteResult RewriteSorted(Table<Record>& table, std::uint32_t key, const Record& record) {
        return Apply([&] {
            WriteResult rewritten = table.RewriteKey(key, record);
            if (!rewritten)
                return rewritten;
            WriteResult sorted = table.Sort();
            // The record's place after the sort, with its key.
            return sorted ? WriteResult::Done(table.IndexOf(key), key) : sorted;
        });
    }

  private:
    CDataFile* file_;
};

} // namespace tb
