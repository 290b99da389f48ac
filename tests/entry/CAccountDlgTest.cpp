// The account screen through the scripted backend: first run, signs, checks, archive slot,
// history widening and editing.
#include "entry/CAccountDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "resources/ids/AccountDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

// Plays scripted user input on the account screen, then checks the record that reaches the ledger.
// Run loads the script, opens the dialog modally and leaves the key of the account in returnedKey,
// through which the tests read the stored record back. The clock decides both the proposed
// creation date and the archive slot that takes the initial balance, so a test that depends on
// them sets it before calling Run. Message boxes are part of the script too: an AnswerOk step
// closes one, and Messages() gives their texts afterwards.
class AccountDlgTest : public LedgerScreenFixture {
  protected:
    // Runs the screen on the script; its result.
    int Run(std::uint32_t key, const std::string& initialName, const std::string& script,
            AccountPurpose purpose = AccountPurpose::Ordinary) {
        // Has to be loaded before DoModal, which returns only when the scripted steps have closed
        // the screen.
        ui.Script(script);
        CAccountDlg dialog(ui, app, key, initialName, purpose);
        int result = dialog.DoModal();
        // The dialog dies with this function, so its key is copied to the fixture for the checks
        // that follow.
        returnedKey = dialog.accountKey();
        // Fails when the screen closes early and leaves steps unplayed; their Expect checks would
        // otherwise be skipped unnoticed.
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }
    // Overwritten by each Run, so a test that opens the screen twice has to copy the first key.
    std::uint32_t returnedKey = 0;
};

// The first AnswerOk closes the message shown ahead of the dialog. The Cancel step must have no
// effect: typing the balance and clicking OK still work on the same screen after it, and the
// result is kResultOk.
TEST_F(AccountDlgTest, FirstRunTellsWhyHidesCancelAndCannotBeLeftWithoutAnAccount) {
    EXPECT_EQ(Run(0, "Current Account",
                  ScriptBuilder()
                      .AnswerOk()
                      .On(AccountDlg::kDialog)
                      .Expect(kControlCancel, {{"visible", false}})
                      .Expect(AccountDlg::kNameField, {{"text", "Current Account"}})
                      .Cancel()
                      .Type(AccountDlg::kBalanceField, "20")
                      .Click(kControlOk),
                  AccountPurpose::FirstRun),
              kResultOk);
    EXPECT_THAT(Messages(), ElementsAre("Before using TALLYBOOK, you have to create an account."));
    // Stops the test here if nothing was created, as the next check reads row 1 of the table.
    ASSERT_EQ(app.counts().accounts, 1u);
    EXPECT_EQ(returnedKey, app.tables().KeyAt(kAccountTable, 1));
    ExpectSoundLedger();
}

// The sign comes from the buttons, not from the keyboard: of the keys "1a0-0" only the digits
// stay, giving 100. Tapping the credit button then turns the amount into a debit, shown as a red
// 100 without a minus and stored as -100.
TEST_F(AccountDlgTest, NewDebitAccountStoresANegativeBalanceInTheCurrentMonthSlot) {
    fake.clock().Set(Date(2004, 3, 3, 9));
    EXPECT_EQ(Run(0, "New name",
                  ScriptBuilder()
                      .Expect(kControlCancel, {{"visible", true}})
                      .Expect(AccountDlg::kCreditPlus, {{"visible", true}})
                      .Expect(AccountDlg::kDebitPlus, {{"visible", false}})
                      .Expect(AccountDlg::kBalanceLabel, {{"text", "Initial Balance"}})
                      .Expect(AccountDlg::kCurrencyList, {{"index", 1}})
                      .Expect(AccountDlg::kModeList, {{"index", 0}})
                      .Type(AccountDlg::kNameField, "Savings")
                      .Keys(AccountDlg::kBalanceField, "1a0-0")
                      .Tap(AccountDlg::kCreditMinus)
                      .Expect(AccountDlg::kCreditMinus, {{"visible", false}})
                      .Expect(AccountDlg::kDebitPlus, {{"visible", true}})
                      .Expect(AccountDlg::kDebitMinus, {{"visible", true}})
                      .Expect(AccountDlg::kBalanceField, {{"text", "100"}, {"color", "#ff0000"}})
                      .Enter()),
              kResultOk);
    AccountRecord account = ledger.Account(returnedKey);
    EXPECT_EQ(LoadText(account.name), "Savings");
    EXPECT_EQ(account.initialBalance, -100);
    // The account is created in the month of the clock, zero months back, hence slot 0.
    EXPECT_EQ(account.monthArchive[0], -100);
    EXPECT_EQ(account.currencyIndex, 1u);
    EXPECT_EQ(account.entryCurrencyIndex, 1u);
    // No date was picked, so the full clock time is stored, hour included.
    EXPECT_EQ(account.creationDate, Date(2004, 3, 3, 9));
    // List positions start at 0 and table rows at 1: index 0 in the mode list is row 1 of the mode
    // table.
    EXPECT_EQ(account.defaultModeKey, app.tables().KeyAt(kModeTable, 1));
    ExpectSoundLedger();
}

// Three clicks on OK meet three refusals: no name, no amount, then a name in use. "Savings"
// clashes with "SAVINGS", so the comparison ignores case.
TEST_F(AccountDlgTest, EachRefusalKeepsTheScreenOpenAndWritesNothing) {
    ledger.AddAccount("SAVINGS");
    Run(0, "",
        ScriptBuilder()
            .Click(kControlOk)
            .AnswerOk()
            .Type(AccountDlg::kNameField, "Mine")
            .Click(kControlOk)
            .AnswerOk()
            .Type(AccountDlg::kNameField, "Savings")
            .Type(AccountDlg::kBalanceField, "5")
            .Click(kControlOk)
            .AnswerOk()
            .Cancel());
    // At the first click both the name and the amount are missing, yet only the name is reported:
    // it is checked first, and one refusal ends the attempt.
    EXPECT_THAT(Messages(),
                ElementsAre("You have to assign a name for your account.",
                            "Please enter a valid amount.", "This account already exists."));
    EXPECT_EQ(app.counts().accounts, 1u);
}

// With three months of history on 10 May 2004, the history starts on 1 February. 20 January lies
// four months back and widens it to 4. 20 April 2003 lies thirteen months back, over the limit of
// 12, so the field returns to the last accepted date, 20 January.
TEST_F(AccountDlgTest, OlderCreationDateWidensTheHistoryEvenWhenCancelled) {
    fake.clock().Set(Date(2004, 5, 10, 14));
    app.settings().historyMonths = 3;
    Run(0, "New name",
        ScriptBuilder()
            .PickDate(AccountDlg::kCreationDate, "2004-01-20")
            .PickDate(AccountDlg::kCreationDate, "2003-04-20")
            .AnswerOk()
            .Expect(AccountDlg::kCreationDate, {{"date", "2004-01-20T00:00:00"}})
            .Cancel());
    EXPECT_THAT(Messages(), ElementsAre("A new account has to start in the last 12 months."));
    // The setting changes as soon as a date is accepted, so Cancel drops the account but keeps the
    // wider history.
    EXPECT_EQ(app.settings().historyMonths, 4);
    EXPECT_EQ(app.counts().accounts, 0u);
}

TEST_F(AccountDlgTest, CreationDateInALaterMonthIsRefused) {
    fake.clock().Set(Date(2004, 5, 10, 14));
    Run(0, "New name",
        ScriptBuilder()
            .PickDate(AccountDlg::kCreationDate, "2004-06-02")
            .AnswerOk()
            .Expect(AccountDlg::kCreationDate, {{"date", "2004-05-10T14:00:00"}})
            .Type(AccountDlg::kBalanceField, "40")
            .Click(kControlOk));
    // The refused June date left 10 May in the field, so the balance lands in the slot of the
    // current month.
    EXPECT_EQ(ledger.Account(returnedKey).monthArchive[0], 40);
    ExpectSoundLedger();
}

// The archive slot must take the change of the balance and not the new balance itself, and must be
// worked out from the clock at the time of editing: December is slot 3 in March but slot 4 in
// April.
TEST_F(AccountDlgTest, EditingShowsTheAccountAndMovesTheArchiveSlotByTheChange) {
    fake.clock().Set(Date(2004, 3, 3, 9));
    Run(0, "New name",
        ScriptBuilder()
            .Type(AccountDlg::kNameField, "Alpha")
            .PickDate(AccountDlg::kCreationDate, "2003-12-15")
            .Type(AccountDlg::kBalanceField, "100")
            .Tap(AccountDlg::kCreditMinus)
            .Select(AccountDlg::kCurrencyList, 5)
            .Click(kControlOk));
    // Kept apart because the second Run overwrites returnedKey.
    const std::uint32_t key = returnedKey;
    EXPECT_EQ(ledger.Account(key).monthArchive[3], -100);
    ledger.AddAccount("Beta");

    // April: the month roll-over has moved December's slot from 3 to 4.
    fake.clock().Set(Date(2004, 4, 2, 9));
    AccountRecord rolled = ledger.Account(key);
    rolled.monthArchive[4] = rolled.monthArchive[3];
    rolled.monthArchive[3] = 0;
    // The second half of the test relies on the shifted slots, so it stops if they were not
    // written.
    ASSERT_TRUE(app.tables().accounts.RewriteKey(key, rolled));
    Run(key, "Alpha",
        ScriptBuilder()
            .Expect(AccountDlg::kBalanceLabel, {{"text", "Initial Balance on 15/12/2003"}})
            .Expect(AccountDlg::kCreationDate, {{"enabled", false}})
            .Expect(AccountDlg::kDebitPlus, {{"visible", true}})
            .Expect(AccountDlg::kBalanceField, {{"text", "100.00"}, {"color", "#ff0000"}})
            .Expect(AccountDlg::kCurrencyList, {{"index", 5}})
            .Tap(AccountDlg::kDebitPlus)
            .Expect(AccountDlg::kBalanceField, {{"color", "#000000"}})
            .Type(AccountDlg::kBalanceField, "250")
            .Type(AccountDlg::kNameField, "Zeta")
            .Select(AccountDlg::kCurrencyList, 2)
            .Click(kControlOk));
    // Renaming moves the row but leaves the key as it was, so records that refer to the account by
    // key still find it.
    EXPECT_EQ(returnedKey, key);
    AccountRecord account = ledger.Account(key);
    EXPECT_EQ(account.initialBalance, 250);
    EXPECT_EQ(account.monthArchive[4], 250); // -100 in December's slot, moved by +350
    EXPECT_EQ(account.monthArchive[3], 0);
    EXPECT_EQ(account.currencyIndex, 2u);
    // Creation set both currency fields to 5; editing changes currencyIndex alone.
    EXPECT_EQ(account.entryCurrencyIndex, 5u);
    EXPECT_EQ(account.creationDate, Date(2003, 12, 15));
    // The renamed account moves behind Beta: the table stays sorted.
    EXPECT_THAT(RecordNames(app, kAccountTable), ElementsAre("Beta", "Zeta"));
    ExpectSoundLedger();
}

// Changing only the currency must convert the amounts: 100 euros at 6.55957 francs each show as
// 655.96, still red because the balance is negative.
TEST_F(AccountDlgTest, ANewCurrencyConvertsTheInitialBalanceAndTheArchive) {
    std::uint32_t key = ledger.AddAccount(
        "Home", {.currency = 0, .created = Date(2004, 1, 10), .initialBalance = -100});
    ledger.ChangeAccount(key, [](AccountRecord& account) {
        account.monthArchive[2] = -100;
        account.monthArchive[12] = 40;
    });
    // Taken from the app so that the expected values go through the same float arithmetic and can
    // be compared exactly.
    const Amount factor = app.ConversionFactor(0, 8); // euro to French franc
    Run(key, "Home",
        ScriptBuilder()
            .Expect(AccountDlg::kBalanceField, {{"text", "100.00"}})
            .Select(AccountDlg::kCurrencyList, 8)
            .Expect(AccountDlg::kBalanceField, {{"text", "655.96"}, {"color", "#ff0000"}})
            .Click(kControlOk));
    AccountRecord account = ledger.Account(key);
    EXPECT_EQ(account.currencyIndex, 8u);
    // The stored value converted, not the two decimals shown.
    EXPECT_EQ(account.initialBalance, -100 * factor);
    EXPECT_EQ(account.monthArchive[2], -100 * factor);
    // Slot 12 is checked as well as slot 2, so a conversion limited to the slot of the initial
    // balance would fail.
    EXPECT_EQ(account.monthArchive[12], 40 * factor);
    EXPECT_EQ(account.monthArchive[0], 0);
    // The balance adds up the converted slots, -100 + 40 = -60 euros, and a sum of floats needs a
    // comparison with tolerance.
    EXPECT_FLOAT_EQ(app.Balance(key, Date(2004, 3, 5)), -60 * factor);
    ExpectSoundLedger();
}

// "HOME" equals the stored "Home" when case is ignored, so the check for duplicate names has to
// skip the account being edited.
TEST_F(AccountDlgTest, EditingKeepsItsOwnNameAndFallsBackToTheFirstModeWhenItsModeIsGone) {
    std::uint32_t key = ledger.AddAccount(
        "Home",
        {.currency = 1, .created = Date(2004, 1, 10), .initialBalance = 30, .defaultMode = "Cash"});
    ASSERT_TRUE(app.DeleteMode(ledger.KeyOf(kModeTable, "Cash")));
    EXPECT_EQ(Run(key, "Home",
                  ScriptBuilder()
                      .Expect(AccountDlg::kModeList, {{"index", 0}})
                      .Expect(AccountDlg::kCreditPlus, {{"visible", true}})
                      .Type(AccountDlg::kNameField, "HOME")
                      .Enter()),
              kResultOk);
    EXPECT_EQ(LoadText(ledger.Account(key).name), "HOME");
    ExpectSoundLedger();
}

// Of the 26 letters typed the first 21 stay, up to "u"; the rest are dropped without a message.
TEST_F(AccountDlgTest, NameStopsAtTwentyOneCharacters) {
    Run(0, "New name",
        ScriptBuilder()
            .Type(AccountDlg::kNameField, "abcdefghijklmnopqrstuvwxyz")
            .Expect(AccountDlg::kNameField, {{"text", "abcdefghijklmnopqrstu"}})
            .Cancel());
}

} // namespace
} // namespace tb::testing
