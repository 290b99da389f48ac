// A real ledger on the fake platform, built in a line per row: accounts, modes, types,
// operations and transfers, each returning its key, and the reads tests check them with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb::testing {

// An account as a test names it; what it leaves out stays zero.
struct AccountSpec {
    std::uint32_t currency = 0; // currency and entry currency (index in the currency table)
    LedgerDate created = 0;
    std::uint32_t optionFlags = 0;
    Amount alertLimit = 0;
    Amount initialBalance = 0;
    const char* defaultMode = nullptr; // the name of the account's mode
};

class LedgerBuilder {
  public:
    explicit LedgerBuilder(CTallyApp& app) : app_(app) {}

    // A new ledger with the default rows at `path`.
    [[nodiscard]] bool Create(const std::string& path);

    // The key of the record of `table` with this name (ignoring case); 0 when there is none.
    std::uint32_t KeyOf(TableId table, std::string_view name);

    // Accounts: added as the ledger stores them; an account without a spec gets `accountDefaults`.
    AccountSpec accountDefaults;
    std::uint32_t AddAccount(const std::string& name);
    std::uint32_t AddAccount(const std::string& name, const AccountSpec& spec);
    AccountRecord Account(std::uint32_t key);
    // Rewrites an account in place after `change`.
    void ChangeAccount(std::uint32_t key, const std::function<void(AccountRecord&)>& change);

    // Modes: a mode without cheque numbering, with its deferred debit day and delay.
    std::uint32_t AddMode(const std::string& name, std::uint16_t debitDay = 0,
                          std::uint16_t delay = 0);
    ModeRecord Mode(std::uint32_t key);
    void ChangeMode(std::uint32_t key, const std::function<void(ModeRecord&)>& change);

    // Operations. Expense and Income make a record for Add; Repeating makes it repeat.
    static OperationRecord Expense(std::uint32_t account, Amount amount, LedgerDate date);
    static OperationRecord Income(std::uint32_t account, Amount amount, LedgerDate date);
    static OperationRecord Repeating(OperationRecord op, std::uint32_t repeatRule,
                                     std::int32_t repeatsLeft);
    std::uint32_t Add(const OperationRecord& op);
    // A repetitive operation starting its own series, as the entry screen stores it.
    std::uint32_t AddSeries(OperationRecord op);
    // Both halves of a transfer, linked to each other; the source half's key.
    std::uint32_t AddTransfer(OperationRecord source, std::uint32_t toAccount);
    bool Rewrite(std::uint32_t key, const OperationRecord& op);
    OperationRecord Get(std::uint32_t key);

    // Every operation in table order, with its key.
    struct Stored {
        std::uint32_t key;
        OperationRecord op;
    };
    std::vector<Stored> Operations();

  private:
    CTallyApp& app_;
};

} // namespace tb::testing
