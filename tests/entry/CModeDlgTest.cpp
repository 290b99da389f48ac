// The payment mode screen through the scripted backend.
#include "entry/CModeDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/ModeRules.h"
#include "resources/ids/ModeDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// Runs the payment mode screen on one record at a time: key 0 opens it for a new mode, another key
// for the stored mode with that key. Run plays a script and keeps the key the dialog reports, so
// that a test can fetch the record through Mode and compare its fields. The rule for the cheque
// counter is also checked without a screen, through KeptChequeCounter.
class ModeDlgTest : public LedgerScreenFixture {
  protected:
    int Run(std::uint32_t key, const std::string& script) {
        // The script has to be loaded before DoModal, which returns only once the dialog has been
        // closed by it.
        ui.Script(script);
        CModeDlg dialog(ui, app, key);
        int result = dialog.DoModal();
        returnedKey = dialog.modeKey();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }
    ModeRecord Mode(std::uint32_t key) {
        ModeRecord mode{};
        // A fatal assertion cannot be used in a function that returns a value, so a failed lookup
        // is reported and the zeroed record returned.
        EXPECT_TRUE(app.GetMode(key, mode));
        return mode;
    }
    std::uint32_t returnedKey = 0;
};

TEST_F(ModeDlgTest, NewModeNumbersChequesOnlyWhenTicked) {
    for (bool cheque : {false, true}) {
        std::string name = cheque ? "Bank cheques" : "Voucher";
        EXPECT_EQ(Run(0, ScriptBuilder()
                             .Expect(ModeDlg::kNameField, {{"text", "New name"}})
                             .Expect(ModeDlg::kChequeBox, {{"checked", false}, {"text", "Cheque"}})
                             .Expect(ModeDlg::kAddLabel, {{"text", "Add"}})
                             .Type(ModeDlg::kNameField, name)
                             .Check(ModeDlg::kChequeBox, cheque)
                             .Click(kControlOk)),
                  kResultOk);
        EXPECT_EQ(LoadText(Mode(returnedKey).name), name);
        // Ticked gives 0, numbering with no cheque used yet; unticked gives -1, no numbering.
        EXPECT_EQ(Mode(returnedKey).chequeCounter, cheque ? 0 : -1);
    }
    // Four modes exist at the start and each pass adds one.
    EXPECT_EQ(app.counts().modes, 6u);
    ExpectSoundLedger();
}

TEST_F(ModeDlgTest, RenamingAChequeModeKeepsItsNumberingAndTheDeferredDebit) {
    const std::uint32_t key = ledger.KeyOf(kModeTable, "Cheque");
    // These fields are written straight to the table because the script sets only the name here;
    // saving must carry the others over.
    ModeRecord mode = Mode(key);
    mode.chequeCounter = 41;
    mode.debitDay = 5;
    mode.debitDelayDays = 2;
    ASSERT_TRUE(app.tables().modes.RewriteKey(key, mode));
    EXPECT_EQ(Run(key, ScriptBuilder()
                           .Expect(ModeDlg::kNameField, {{"text", "Cheque"}})
                           .Expect(ModeDlg::kChequeBox, {{"checked", true}})
                           .Type(ModeDlg::kNameField, "Zcheque")
                           .Enter()),
              kResultOk);
    // The key stays the same although the record moves to the end of the table.
    EXPECT_EQ(returnedKey, key);
    mode = Mode(key);
    EXPECT_EQ(mode.chequeCounter, 41); // the next cheque gets a number not used yet
    EXPECT_EQ(mode.debitDay, 5);
    EXPECT_EQ(mode.debitDelayDays, 2);
    // The new name sorts last: the table is kept in name order.
    EXPECT_THAT(RecordNames(app, kModeTable),
                ElementsAre("Cash", "Credit Card", "Transfer", "Zcheque"));
    ExpectSoundLedger();
}

TEST(ModeRules, TheChequeCounterRestartsOnlyWhenNumberingIsSwitchedOn) {
    struct Case {
        std::int32_t counter;
        bool cheque;
        std::int32_t kept;
    } cases[] = {
        {41, true, 41}, {0, true, 0}, {-1, false, -1}, {-1, true, 0}, {41, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptChequeCounter(c.counter, c.cheque), c.kept) << c.counter << " " << c.cheque;
}

TEST_F(ModeDlgTest, EmptyNameIsIgnoredAndATakenNameRefused) {
    // OK on an empty name does nothing and shows no message, so the script goes straight on
    // typing. "cASH" clashes with "Cash" because case is ignored. The screen stays open after the
    // message, with Cancel as the way out.
    EXPECT_EQ(Run(0, ScriptBuilder()
                         .Type(ModeDlg::kNameField, "")
                         .Click(kControlOk)
                         .Type(ModeDlg::kNameField, "cASH")
                         .Click(kControlOk)
                         .AnswerOk()
                         .On(ModeDlg::kDialog)
                         .Cancel()),
              kResultCancel);
    EXPECT_THAT(Messages(), ElementsAre("This mode already exists."));
    EXPECT_EQ(app.counts().modes, 4u);
}

TEST_F(ModeDlgTest, NameStopsAtTwentyOneCharacters) {
    // Of the 22 characters typed, the last is dropped.
    Run(0, ScriptBuilder()
               .Type(ModeDlg::kNameField, "1234567890123456789012")
               .Expect(ModeDlg::kNameField, {{"text", "123456789012345678901"}})
               .Cancel());
}

} // namespace
} // namespace tb::testing
