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

    std::uint32_t KeyOf(TableId table, const std::string& name) {
        unsigned index = app.FindByName(table, name);
        return index == 0 ? 0 : app.tables().KeyAt(table, index);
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
        const WriteResult added = app.AddAccount(account);
        EXPECT_TRUE(added);
        return added.key();
    }

    void SetChequeCounter(std::int32_t counter) {
        unsigned index = app.FindByName(kModeTable, "Cheque");
        ModeRecord mode{};
        ASSERT_TRUE(app.tables().modes.Read(index, mode));
        mode.chequeCounter = counter;
        ASSERT_TRUE(app.tables().modes.Rewrite(index, mode).ok());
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
        for (unsigned i = 1; i <= app.tables().Count(kOperationTable); ++i) {
            OperationRecord operation{};
            EXPECT_TRUE(app.tables().operations.Read(i, operation));
            operations.push_back(operation);
        }
        return operations;
    }

    std::uint32_t OperationKey(unsigned index) {
        return app.tables().KeyAt(kOperationTable, index);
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
