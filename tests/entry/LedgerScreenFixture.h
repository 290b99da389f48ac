// The name-table screens' tests: accounts start in currency 1, created on 10 January 2004, paying
// by "Cash".
#pragma once

#include "entry/NameTable.h"
#include "frame/TableNames.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {

class LedgerScreenFixture : public LedgerScreenTest {
  protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.accountDefaults = Defaults();
    }

    static AccountSpec Defaults() {
        return {.currency = 1, .created = Date(2004, 1, 10), .defaultMode = "Cash"};
    }
};

} // namespace tb::testing
