// A fresh ledger with accounts, a scripted backend and a main screen to play scripts on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/CMainDlg.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "platform/ScriptedBackend.h"
#include "support/FakePlatform.h"

namespace tb::testing {

class MainScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(app.CreateLedger(fake.root().File("t.tbk"))); }

    std::uint32_t KeyOf(const char* table, const std::string& name) {
        unsigned index = app.FindByName(table, name);
        return index == 0 ? 0 : app.ledger().KeyAt(index, table);
    }

    std::uint32_t AddAccount(const std::string& name, LedgerDate created = Date(2004, 1, 10),
                             std::uint32_t optionFlags = 0, Amount alertLimit = 0,
                             Amount initialBalance = 0) {
        AccountRecord account{};
        StoreText(account.name, name);
        account.creationDate = created;
        account.defaultModeKey = KeyOf(kModeTable, "Cash");
        account.optionFlags = optionFlags;
        account.alertLimit = alertLimit;
        account.initialBalance = initialBalance;
        std::uint32_t key = 0;
        EXPECT_TRUE(app.AddAccount(account, &key));
        return key;
    }

    void SetChequeCounter(std::int32_t counter) {
        unsigned index = app.FindByName(kModeTable, "Cheque");
        ModeRecord mode{};
        ASSERT_TRUE(app.ledger().Read(index, kModeTable, &mode, sizeof mode));
        mode.chequeCounter = counter;
        ASSERT_TRUE(app.ledger().Rewrite(index, kModeTable, &mode, sizeof mode));
    }

    std::int32_t ChequeCounter() {
        ModeRecord mode{};
        EXPECT_TRUE(app.GetMode(KeyOf(kModeTable, "Cheque"), mode));
        return mode.chequeCounter;
    }

    // Runs a fresh main screen on the script; its result.
    int Run(const std::string& script) {
        ui.Script(script);
        main = std::make_unique<CMainDlg>(ui, app);
        return main->DoModal();
    }

    std::vector<OperationRecord> Operations() {
        std::vector<OperationRecord> operations;
        for (unsigned i = 1; i <= app.ledger().Count(kOperationTable); ++i) {
            OperationRecord operation{};
            EXPECT_TRUE(app.ledger().Read(i, kOperationTable, &operation, sizeof operation));
            operations.push_back(operation);
        }
        return operations;
    }

    std::uint32_t OperationKey(unsigned index) {
        return app.ledger().KeyAt(index, kOperationTable);
    }

    std::vector<std::string> Texts(const std::string& kind) {
        std::vector<std::string> texts;
        for (const LogEvent& event : ui.Events(kind))
            texts.push_back(event["text"]);
        return texts;
    }

    std::vector<int> Opened() {
        std::vector<int> ids;
        for (const LogEvent& event : ui.Events("open"))
            ids.push_back(event["dialog"]);
        return ids;
    }

    void ExpectSoundLedger() { EXPECT_EQ(CheckLedger(app.ledger()), std::vector<std::string>{}); }

    FakePlatform fake;
    ScriptedBackend ui{fake.inputPanel()};
    CTallyApp app{fake.platform()};
    std::unique_ptr<CMainDlg> main;
};

} // namespace tb::testing
