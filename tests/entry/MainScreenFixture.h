// The main screen's tests: accounts created on 10 January 2004 paying by "Cash", and a main
// screen to play scripts on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entry/CMainDlg.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {

class MainScreenFixture : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.accountDefaults = Defaults();
    }

    static AccountSpec Defaults() { return {.created = Date(2004, 1, 10), .defaultMode = "Cash"}; }

    // The cheque counter of the "Cheque" mode.
    void SetChequeCounter(std::int32_t counter) {
        ledger.ChangeMode(ledger.KeyOf(kModeTable, "Cheque"),
                          [counter](ModeRecord& mode) { mode.chequeCounter = counter; });
    }
    std::int32_t ChequeCounter() {
        return ledger.Mode(ledger.KeyOf(kModeTable, "Cheque")).chequeCounter;
    }

    // Runs a fresh main screen on the script; its result.
    int Run(const std::string& script) {
        ui.Script(script);
        main = std::make_unique<CMainDlg>(ui, app);
        return main->DoModal();
    }

    // Every operation's record, and the key of the one at a table index, in table order.
    std::vector<OperationRecord> Operations() {
        std::vector<OperationRecord> records;
        for (const LedgerBuilder::Stored& stored : ledger.Operations())
            records.push_back(stored.op);
        return records;
    }
    std::uint32_t OperationKey(unsigned index) {
        return app.tables().KeyAt(kOperationTable, index);
    }

    std::unique_ptr<CMainDlg> main;
};

} // namespace tb::testing
