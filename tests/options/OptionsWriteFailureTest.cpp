// A settings screen whose write the ledger refuses says why and stays open, and the ledger keeps
// what it had.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ledger/LedgerCheck.h"
#include "options/CBankFeesDlg.h"
#include "options/CCurrencyRatesDlg.h"
#include "options/CDelayedPaymentDlg.h"
#include "options/CPersonalizeDlg.h"
#include "platform/ScriptedBackend.h"
#include "resources/ids/BankFeesDlgIds.h"
#include "resources/ids/CurrencyRatesDlgIds.h"
#include "resources/ids/DelayedPaymentDlgIds.h"
#include "resources/ids/PersonalizeDlgIds.h"
#include "support/FakePlatform.h"
#include "support/FaultyFileSystem.h"
#include "support/LedgerBuilder.h"
#include "support/ScriptBuilder.h"

namespace tb::testing {
namespace {

class OptionsWriteFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger.Create(path));
        ledger.AddAccount("Current");
        ledger.AddAccount("Savings");
    }

    // Plays `script` on the screen `run` opens with the next disk write failing; the messages
    // shown. The ledger's bytes must be those from before.
    std::vector<std::string> RunFailing(const std::string& script,
                                        const std::function<void(DialogBackend&)>& run) {
        std::vector<std::uint8_t> before, after;
        EXPECT_TRUE(ReadWholeFile(fake.files(), path, before));
        ScriptedBackend ui(fake.inputPanel());
        ui.Script(script);
        files.failChangingCall = files.changingCalls + 1;
        run(ui);
        files.failChangingCall = 0;
        EXPECT_TRUE(ui.player().Finished());
        EXPECT_TRUE(ReadWholeFile(fake.files(), path, after));
        EXPECT_TRUE(before == after) << "the ledger changed";
        EXPECT_TRUE(CheckLedger(app.ledger()).empty());
        std::vector<std::string> texts;
        for (const LogEvent& event : ui.Events("message"))
            texts.push_back(event["text"]);
        return texts;
    }
    template <typename Screen> std::function<void(DialogBackend&)> Screen_() {
        return [this](DialogBackend& ui) {
            Screen screen(ui, app);
            EXPECT_EQ(screen.DoModal(), kResultCancel);
        };
    }

    FakePlatform fake;
    FaultyFileSystem files{fake.files()};
    Platform platform{files,
                      fake.registry(),
                      fake.clock(),
                      fake.platform().random,
                      fake.process(),
                      fake.programEnd(),
                      fake.password(),
                      fake.inputPanel(),
                      fake.platform().folders,
                      fake.platform().regional};
    CTallyApp app{platform};
    LedgerBuilder ledger{app};
    const std::string path = fake.root().File("t.tbk");
};

TEST_F(OptionsWriteFailureTest, RefusedWriteIsToldAndTheScreenStays) {
    const struct {
        const char* what;
        std::string script;
        std::function<void(DialogBackend&)> run;
    } cases[] = {
        {"preferences on OK",
         ScriptBuilder()
             .Check(PersonalizeDlg::kOperationAlertBox, true)
             .Enter()
             .AnswerOk()
             .On(PersonalizeDlg::kDialog)
             .Cancel(),
         Screen_<CPersonalizeDlg>()},
        {"preferences on a change of account",
         ScriptBuilder()
             .Select(PersonalizeDlg::kAccountList, "Savings")
             .AnswerOk()
             .Expect(PersonalizeDlg::kAccountList, {{"text", "Current"}})
             .Cancel(),
         Screen_<CPersonalizeDlg>()},
        {"deferred debit",
         ScriptBuilder()
             .Select(DelayedPaymentDlg::kDayList, "Last day")
             .Select(DelayedPaymentDlg::kModeList, "Cheque")
             .AnswerOk()
             .Expect(DelayedPaymentDlg::kModeList, {{"text", "Cash"}})
             .Cancel(),
         Screen_<CDelayedPaymentDlg>()},
        {"bank fee rule",
         ScriptBuilder()
             .Type(BankFeesDlg::kFixedFeeField, "0.5")
             .Enter()
             .AnswerOk()
             .On(BankFeesDlg::kDialog)
             .Expect(BankFeesDlg::kFixedFeeField, {{"text", "0.5"}})
             .Cancel(),
         Screen_<CBankFeesDlg>()},
        {"currency rate",
         ScriptBuilder()
             .Type(CurrencyRatesDlg::kRateField, "1.25")
             .Select(CurrencyRatesDlg::kCurrencyList, 6)
             .AnswerOk()
             .Expect(CurrencyRatesDlg::kCurrencyList, {{"index", 1}})
             .Cancel(),
         Screen_<CCurrencyRatesDlg>()},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> messages = RunFailing(c.script, c.run);
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_THAT(messages[0], ::testing::HasSubstr("t.tbk")) << c.what;
    }
}

} // namespace
} // namespace tb::testing
