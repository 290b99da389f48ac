// The base of the screen tests: a fresh ledger with its builder, and a scripted backend with the
// events it logged.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ledger/CTallyApp.h"
#include "ledger/LedgerCheck.h"
#include "ledger/RecordText.h"
#include "platform/ScriptedBackend.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "support/FakePlatform.h"
#include "support/LedgerBuilder.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {

class LedgerScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ledger.Create(fake.root().File("t.tbk"))); }

    // The texts of the logged events of one kind ("message", "question", ...), in order.
    std::vector<std::string> Texts(const std::string& kind) {
        std::vector<std::string> texts;
        for (const LogEvent& event : ui.Events(kind))
            texts.push_back(event["text"]);
        return texts;
    }
    std::vector<std::string> Messages() { return Texts("message"); }
    // The dialogs opened, in order.
    std::vector<int> Opened() {
        std::vector<int> ids;
        for (const LogEvent& event : ui.Events("open"))
            ids.push_back(event["dialog"]);
        return ids;
    }

    void ExpectSoundLedger() { EXPECT_EQ(CheckLedger(app.ledger()), std::vector<std::string>{}); }

    // From now on the disk takes no write: every change the ledger tries is refused.
    void FailLedgerWrites() { fake.disk().killAfterChangingCalls = fake.disk().changingCalls; }

    FakePlatform fake;
    ScriptedBackend ui{fake.inputPanel()};
    CTallyApp app{fake.platform()};
    LedgerBuilder ledger{app};
};

} // namespace tb::testing
