// A settings screen whose write the ledger refuses says why and stays open, and the ledger keeps
// what it had.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "options/CBankFeesDlg.h"
#include "options/CCurrencyRatesDlg.h"
#include "options/CDelayedPaymentDlg.h"
#include "options/CPersonalizeDlg.h"
#include "resources/ids/BankFeesDlgIds.h"
#include "resources/ids/CurrencyRatesDlgIds.h"
#include "resources/ids/DelayedPaymentDlgIds.h"
#include "resources/ids/PersonalizeDlgIds.h"
#include "support/LedgerScreenTest.h"

namespace tb::testing {
namespace {

// Drives settings dialogs by script while the fake disk is set to fail its next write. RunFailing
// compares the ledger file before and after the run and returns the messages the screen showed.
// Screen_ supplies the function that opens one kind of dialog, and the test pairs such functions
// with scripts in a table. The base fixture provides the fake platform, the app and the ledger
// that the cases share.
class OptionsWriteFailureTest : public LedgerScreenTest {
  protected:
    // The base must go first, as the accounts are added to the ledger it prepares. The second
    // account gives the change-of-account case somewhere to go.
    void SetUp() override {
        LedgerScreenTest::SetUp();
        ledger.AddAccount("Current");
        ledger.AddAccount("Savings");
    }

    // Plays `script` on the screen `run` opens with the next disk write failing; the messages
    // shown. The ledger's bytes must be those from before.
    std::vector<std::string> RunFailing(const std::string& script,
                                        const std::function<void(DialogBackend&)>& run) {
        std::vector<std::uint8_t> before, after;
        // EXPECT is used rather than ASSERT because ASSERT can't be used in a function that
        // returns a value.
        EXPECT_TRUE(ReadWholeFile(fake.files(), path, before));
        ScriptedBackend screenUi(fake.inputPanel());
        screenUi.Script(script);
        // Calls are counted from the start of the fixture, so one past the present count is the
        // next one: after 12 changing calls, the 13th fails. It is set right before the run so
        // that the failure falls on the screen's own write.
        fake.disk().failChangingCall = fake.disk().changingCalls + 1;
        run(screenUi);
        // The cases share one fake disk, so the failure is taken off before the checks and the
        // next case.
        fake.disk().failChangingCall = 0;
        EXPECT_TRUE(screenUi.player().Finished());
        EXPECT_TRUE(ReadWholeFile(fake.files(), path, after));
        // Comparing inside EXPECT_TRUE keeps a failure to one short line instead of a dump of both
        // byte vectors.
        EXPECT_TRUE(before == after) << "the ledger changed";
        ExpectSoundLedger();
        std::vector<std::string> texts;
        for (const LogEvent& event : screenUi.Events("message"))
            texts.push_back(event["text"]);
        return texts;
    }
    template <typename Screen> std::function<void(DialogBackend&)> Screen_() {
        // The dialog is built only when RunFailing calls this, after the failure has been set. The
        // scripts end with Cancel, so another result means the screen closed early, for instance
        // by accepting OK although the write failed.
        return [this](DialogBackend& screenUi) {
            Screen screen(screenUi, app);
            EXPECT_EQ(screen.DoModal(), kResultCancel);
        };
    }

    // The file name matters: the test looks for it in each message.
    const std::string path = fake.root().File("t.tbk");
};

// Each script makes a change, dismisses the message with AnswerOk, then checks that the screen is
// still open before cancelling. A refused move goes back to the old entry, such as Savings to
// Current, while a typed fee of 0.5 stays in its field.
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
    // RunFailing checks that the file is unchanged, so a passing case leaves the same ledger for
    // the next one.
    for (const auto& c : cases) {
        const std::vector<std::string> messages = RunFailing(c.script, c.run);
        // Stops before messages[0] is read from an empty vector, and also catches a failure that
        // is reported twice.
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_THAT(messages[0], ::testing::HasSubstr("t.tbk")) << c.what;
    }
}

} // namespace
} // namespace tb::testing
