// A small ledger for the balance, maintenance, fee and roll-over tests: rows added in a line each
// through the ledger builder, the clock set where a test needs it.
#pragma once

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/RecordText.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"

namespace tb::testing {

inline constexpr std::uint32_t kEuro = 0;
inline constexpr std::uint32_t kFranc = 8;

class BalanceLedger : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ledger.Create(fake.root().File("TallyBase.tbk"))); }

    void SetNow(LedgerDate now) { fake.clock().Set(now); }

    // The account's balance archived for month slot `slot`.
    void SetArchive(std::uint32_t key, unsigned slot, Amount amount) {
        ledger.ChangeAccount(key,
                             [&](AccountRecord& account) { account.monthArchive[slot] = amount; });
    }

    FakePlatform fake;
    CTallyApp app{fake.platform()};
    LedgerBuilder ledger{app};
};

} // namespace tb::testing
