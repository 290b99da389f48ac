// A small ledger for the balance, maintenance, fee and roll-over tests: accounts, modes and
// operations added in a line each, the clock set where a test needs it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/CTallyApp.h"
#include "ledger/RecordText.h"
#include "support/FakePlatform.h"

namespace tb::testing {

inline constexpr std::uint32_t kEuro = 0;
inline constexpr std::uint32_t kFranc = 8;

class BalanceLedger : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("TallyBase.tbk"))); }

    void SetNow(LedgerDate now) { fake.clock().Set(now); }

    std::uint32_t AddAccount(const std::string& name, std::uint32_t currency = kEuro,
                             std::uint32_t optionFlags = 0) {
        AccountRecord account{};
        StoreText(account.name, name);
        account.currencyIndex = currency;
        account.entryCurrencyIndex = currency;
        account.optionFlags = optionFlags;
        const WriteResult added = app.AddAccount(account);
        EXPECT_TRUE(added);
        return added.key();
    }

    std::uint32_t AddMode(const std::string& name, std::uint16_t debitDay,
                          std::uint16_t delay = 0) {
        ModeRecord mode{};
        StoreText(mode.name, name);
        mode.chequeCounter = -1;
        mode.debitDay = debitDay;
        mode.debitDelayDays = delay;
        const WriteResult added = app.AddMode(mode);
        EXPECT_TRUE(added);
        return added.key();
    }

    std::uint32_t TypeKey(TableId table, const char* name) {
        return app.tables().types(table == kIncomeTypeTable).KeyAt(app.FindByName(table, name));
    }

    static OperationRecord Expense(std::uint32_t account, Amount amount, LedgerDate date) {
        OperationRecord op{};
        op.accountKey = account;
        op.amount = amount;
        op.date = date;
        op.firstDate = date;
        return op;
    }

    static OperationRecord Income(std::uint32_t account, Amount amount, LedgerDate date) {
        OperationRecord op = Expense(account, amount, date);
        op.flags = kOpIncome;
        return op;
    }

    static OperationRecord Repeating(OperationRecord op, std::uint32_t repeatRule,
                                     std::int32_t repeatsLeft) {
        op.flags |= kOpRepetitive;
        op.repeatRule = repeatRule;
        op.repeatsLeft = repeatsLeft;
        return op;
    }

    std::uint32_t Add(const OperationRecord& op) {
        const WriteResult added = app.AddOperation(op);
        EXPECT_TRUE(added);
        return added.key();
    }

    // A repetitive operation starts its own series, as the entry screen stores it.
    std::uint32_t AddSeries(OperationRecord op) {
        const std::uint32_t key = Add(op);
        op.seriesKey = key;
        EXPECT_TRUE(Rewrite(key, op));
        return key;
    }

    // Both halves of a transfer, linked to each other; returns the source half's key.
    std::uint32_t AddTransfer(OperationRecord source, std::uint32_t toAccount) {
        source.flags |= kOpTransfer;
        source.modeKey = 0;
        const std::uint32_t sourceKey = Add(source);
        if (source.flags & kOpRepetitive)
            source.seriesKey = sourceKey;
        OperationRecord destination = source;
        destination.accountKey = toAccount;
        destination.flags |= kOpIncome;
        destination.twinKey = sourceKey;
        source.twinKey = Add(destination);
        EXPECT_TRUE(Rewrite(sourceKey, source));
        return sourceKey;
    }

    bool Rewrite(std::uint32_t key, const OperationRecord& op) {
        return app.tables().operations.RewriteKey(key, op).ok();
    }

    OperationRecord Get(std::uint32_t key) {
        OperationRecord op{};
        EXPECT_TRUE(app.tables().operations.ReadKey(key, op)) << "no operation with key " << key;
        return op;
    }

    // Every operation in table order, with its key.
    struct Stored {
        std::uint32_t key;
        OperationRecord op;
    };
    std::vector<Stored> Operations() {
        std::vector<Stored> all;
        app.tables().operations.ForEach(
            [&](unsigned, std::uint32_t key, const OperationRecord& op) {
                all.push_back({key, op});
            });
        EXPECT_EQ(all.size(), app.tables().operations.Count());
        return all;
    }

    AccountRecord Account(std::uint32_t key) {
        AccountRecord account{};
        EXPECT_TRUE(app.GetAccount(key, account));
        return account;
    }

    void SetArchive(std::uint32_t key, unsigned slot, Amount amount) {
        AccountRecord account = Account(key);
        account.monthArchive[slot] = amount;
        ASSERT_TRUE(app.tables().accounts.RewriteKey(key, account));
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
};

} // namespace tb::testing
