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
        std::uint32_t key = 0;
        EXPECT_TRUE(app.AddAccount(account, &key));
        return key;
    }

    std::uint32_t AddMode(const std::string& name, std::uint16_t debitDay,
                          std::uint16_t delay = 0) {
        ModeRecord mode{};
        StoreText(mode.name, name);
        mode.chequeCounter = -1;
        mode.debitDay = debitDay;
        mode.debitDelayDays = delay;
        std::uint32_t key = 0;
        EXPECT_NE(app.AddMode(mode, &key), 0u);
        return key;
    }

    std::uint32_t TypeKey(const char* table, const char* name) {
        return app.ledger().KeyAt(app.FindByName(table, name), table);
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
        std::uint32_t key = 0;
        EXPECT_NE(app.AddOperation(op, &key), 0u);
        return key;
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
        const unsigned index = app.ledger().IndexOfKey(key, kOperationTable);
        return index != 0 && app.ledger().Rewrite(index, kOperationTable, &op, sizeof op);
    }

    OperationRecord Get(std::uint32_t key) {
        OperationRecord op{};
        const unsigned index = app.ledger().IndexOfKey(key, kOperationTable);
        EXPECT_NE(index, 0u) << "no operation with key " << key;
        EXPECT_TRUE(app.ledger().Read(index, kOperationTable, &op, sizeof op));
        return op;
    }

    // Every operation in table order, with its key.
    struct Stored {
        std::uint32_t key;
        OperationRecord op;
    };
    std::vector<Stored> Operations() {
        std::vector<Stored> all;
        const unsigned count = app.ledger().Count(kOperationTable);
        for (unsigned i = 1; i <= count; ++i) {
            Stored s{app.ledger().KeyAt(i, kOperationTable), {}};
            EXPECT_TRUE(app.ledger().Read(i, kOperationTable, &s.op, sizeof s.op));
            all.push_back(s);
        }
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
        const unsigned index = app.ledger().IndexOfKey(key, kAccountTable);
        ASSERT_TRUE(app.ledger().Rewrite(index, kAccountTable, &account, sizeof account));
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
};

} // namespace tb::testing
