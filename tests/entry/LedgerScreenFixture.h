// A fresh ledger and a scripted backend for the screens that edit the ledger's name tables.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/MainForm.h"
#include "entry/NameTable.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "platform/ScriptedBackend.h"
#include "support/FakePlatform.h"

namespace tb::testing {

class LedgerScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("t.tbk"))); }

    std::uint32_t KeyOf(TableId table, const std::string& name) {
        unsigned index = app.FindByName(table, name);
        return index == 0 ? 0 : app.tables().KeyAt(table, index);
    }
    std::vector<std::string> Names(TableId table) { return RecordNames(app, table); }

    // An account added as the ledger stores it; its key.
    std::uint32_t AddAccount(const std::string& name, Amount initialBalance = 0) {
        AccountRecord account{};
        StoreText(account.name, name);
        account.currencyIndex = 1;
        account.entryCurrencyIndex = 1;
        account.initialBalance = initialBalance;
        account.creationDate = Date(2004, 1, 10);
        account.defaultModeKey = KeyOf(kModeTable, "Cash");
        const WriteResult added = app.AddAccount(account);
        EXPECT_TRUE(added);
        return added.key();
    }

    AccountRecord Account(std::uint32_t key) {
        AccountRecord account{};
        EXPECT_TRUE(app.GetAccount(key, account));
        return account;
    }

    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const LogEvent& event : ui.Events("message"))
            texts.push_back(event["text"]);
        return texts;
    }

    void ExpectSoundLedger() { EXPECT_EQ(CheckLedger(app.ledger()), std::vector<std::string>{}); }

    FakePlatform fake;
    ScriptedBackend ui{fake.inputPanel()};
    CTallyApp app{fake.platform()};
};

} // namespace tb::testing
