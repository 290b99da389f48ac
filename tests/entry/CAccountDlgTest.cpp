// The account screen through the scripted backend: first run, signs, checks, archive slot,
// history widening and editing.
#include "entry/CAccountDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;

class AccountDlg : public LedgerScreenFixture {
  protected:
    // Runs the screen on the script; its result.
    int Run(std::uint32_t key, const std::string& initialName, const std::string& script,
            AccountPurpose purpose = AccountPurpose::Ordinary) {
        ui.Script(script);
        CAccountDlg dialog(ui, app, key, initialName, purpose);
        int result = dialog.DoModal();
        returnedKey = dialog.accountKey();
        EXPECT_TRUE(ui.player().Finished());
        return result;
    }
    std::uint32_t returnedKey = 0;
};

TEST_F(AccountDlg, FirstRunTellsWhyHidesCancelAndCannotBeLeftWithoutAnAccount) {
    EXPECT_EQ(Run(0, "1Current Account", R"(
{"answer": "ok"}
{"dialog": 133, "do": "expect", "id": 1210, "visible": false}
{"do": "expect", "id": 1027, "text": "1Current Account"}
{"do": "cancel"}
{"do": "type", "id": 1028, "text": "20"}
{"do": "click", "id": 4}
)",
                  AccountPurpose::FirstRun),
              kResultOk);
    EXPECT_THAT(Messages(), ElementsAre("Before using TALLYBOOK, you have to create an account."));
    ASSERT_EQ(app.counts().accounts, 1u);
    EXPECT_EQ(returnedKey, app.ledger().KeyAt(1, kAccountTable));
    ExpectSoundLedger();
}

TEST_F(AccountDlg, NewDebitAccountStoresANegativeBalanceInTheCurrentMonthSlot) {
    fake.clock().Set(Date(2004, 3, 3, 9));
    EXPECT_EQ(Run(0, "New name", R"(
{"do": "expect", "id": 1210, "visible": true}
{"do": "expect", "id": 1032, "visible": true}
{"do": "expect", "id": 1421, "visible": false}
{"do": "expect", "id": 1141, "text": "Initial Balance"}
{"do": "expect", "id": 1001, "index": 1}
{"do": "expect", "id": 1000, "index": 0}
{"do": "type", "id": 1027, "text": "Savings"}
{"do": "keys", "id": 1028, "text": "1a0-0"}
{"do": "tap", "id": 1033}
{"do": "expect", "id": 1033, "visible": false}
{"do": "expect", "id": 1421, "visible": true}
{"do": "expect", "id": 1034, "visible": true}
{"do": "expect", "id": 1028, "text": "100", "color": "#ff0000"}
{"do": "enter"}
)"),
              kResultOk);
    AccountRecord account = ledger.Account(returnedKey);
    EXPECT_EQ(LoadText(account.name), "Savings");
    EXPECT_EQ(account.initialBalance, -100);
    EXPECT_EQ(account.monthArchive[0], -100);
    EXPECT_EQ(account.currencyIndex, 1u);
    EXPECT_EQ(account.entryCurrencyIndex, 1u);
    EXPECT_EQ(account.creationDate, Date(2004, 3, 3, 9));
    EXPECT_EQ(account.defaultModeKey, app.ledger().KeyAt(1, kModeTable));
    ExpectSoundLedger();
}

TEST_F(AccountDlg, EachRefusalKeepsTheScreenOpenAndWritesNothing) {
    ledger.AddAccount("SAVINGS");
    Run(0, "", R"(
{"do": "click", "id": 4}
{"answer": "ok"}
{"do": "type", "id": 1027, "text": "Mine"}
{"do": "click", "id": 4}
{"answer": "ok"}
{"do": "type", "id": 1027, "text": "Savings"}
{"do": "type", "id": 1028, "text": "5"}
{"do": "click", "id": 4}
{"answer": "ok"}
{"do": "cancel"}
)");
    EXPECT_THAT(Messages(),
                ElementsAre("You have to assign a name for your account.",
                            "Please enter a valid amount.", "This account already exists."));
    EXPECT_EQ(app.counts().accounts, 1u);
}

TEST_F(AccountDlg, OlderCreationDateWidensTheHistoryEvenWhenCancelled) {
    fake.clock().Set(Date(2004, 5, 10, 14));
    app.settings().historyMonths = 3;
    Run(0, "New name", R"(
{"do": "date", "id": 1003, "value": "2004-01-20"}
{"do": "date", "id": 1003, "value": "2003-04-20"}
{"answer": "ok"}
{"do": "expect", "id": 1003, "date": "2004-01-20T00:00:00"}
{"do": "cancel"}
)");
    EXPECT_THAT(Messages(), ElementsAre("A new account has to start in the last 12 months."));
    EXPECT_EQ(app.settings().historyMonths, 4);
    EXPECT_EQ(app.counts().accounts, 0u);
}

TEST_F(AccountDlg, CreationDateInALaterMonthIsRefused) {
    fake.clock().Set(Date(2004, 5, 10, 14));
    Run(0, "New name", R"(
{"do": "date", "id": 1003, "value": "2004-06-02"}
{"answer": "ok"}
{"do": "expect", "id": 1003, "date": "2004-05-10T14:00:00"}
{"do": "type", "id": 1028, "text": "40"}
{"do": "click", "id": 4}
)");
    EXPECT_EQ(ledger.Account(returnedKey).monthArchive[0], 40);
    ExpectSoundLedger();
}

TEST_F(AccountDlg, EditingShowsTheAccountAndMovesTheArchiveSlotByTheChange) {
    fake.clock().Set(Date(2004, 3, 3, 9));
    Run(0, "New name", R"(
{"do": "type", "id": 1027, "text": "Alpha"}
{"do": "date", "id": 1003, "value": "2003-12-15"}
{"do": "type", "id": 1028, "text": "100"}
{"do": "tap", "id": 1033}
{"do": "select", "id": 1001, "index": 5}
{"do": "click", "id": 4}
)");
    const std::uint32_t key = returnedKey;
    EXPECT_EQ(ledger.Account(key).monthArchive[3], -100);
    ledger.AddAccount("Beta");

    // April: the month roll-over has moved December's slot from 3 to 4.
    fake.clock().Set(Date(2004, 4, 2, 9));
    AccountRecord rolled = ledger.Account(key);
    rolled.monthArchive[4] = rolled.monthArchive[3];
    rolled.monthArchive[3] = 0;
    ASSERT_TRUE(app.ledger().Rewrite(app.ledger().IndexOfKey(key, kAccountTable), kAccountTable,
                                     &rolled, sizeof rolled));
    Run(key, "Alpha", R"(
{"do": "expect", "id": 1141, "text": "Initial Balance on 15/12/2003"}
{"do": "expect", "id": 1003, "enabled": false}
{"do": "expect", "id": 1421, "visible": true}
{"do": "expect", "id": 1028, "text": "100.00", "color": "#ff0000"}
{"do": "expect", "id": 1001, "index": 5}
{"do": "tap", "id": 1421}
{"do": "expect", "id": 1028, "color": "#000000"}
{"do": "type", "id": 1028, "text": "250"}
{"do": "type", "id": 1027, "text": "Zeta"}
{"do": "select", "id": 1001, "index": 2}
{"do": "click", "id": 4}
)");
    EXPECT_EQ(returnedKey, key);
    AccountRecord account = ledger.Account(key);
    EXPECT_EQ(account.initialBalance, 250);
    EXPECT_EQ(account.monthArchive[4], 250); // -100 in December's slot, moved by +350
    EXPECT_EQ(account.monthArchive[3], 0);
    EXPECT_EQ(account.currencyIndex, 2u);
    EXPECT_EQ(account.entryCurrencyIndex, 5u);
    EXPECT_EQ(account.creationDate, Date(2003, 12, 15));
    // The renamed account moves behind Beta: the table stays sorted.
    EXPECT_THAT(RecordNames(app, kAccountTable), ElementsAre("Beta", "Zeta"));
    ExpectSoundLedger();
}

TEST_F(AccountDlg, EditingKeepsItsOwnNameAndFallsBackToTheFirstModeWhenItsModeIsGone) {
    std::uint32_t key = ledger.AddAccount(
        "Home",
        {.currency = 1, .created = Date(2004, 1, 10), .initialBalance = 30, .defaultMode = "Cash"});
    ASSERT_TRUE(app.DeleteMode(ledger.KeyOf(kModeTable, "Cash")));
    EXPECT_EQ(Run(key, "Home", R"(
{"do": "expect", "id": 1000, "index": 0}
{"do": "expect", "id": 1032, "visible": true}
{"do": "type", "id": 1027, "text": "HOME"}
{"do": "enter"}
)"),
              kResultOk);
    EXPECT_EQ(LoadText(ledger.Account(key).name), "HOME");
    ExpectSoundLedger();
}

TEST_F(AccountDlg, NameStopsAtTwentyOneCharacters) {
    Run(0, "New name", R"(
{"do": "type", "id": 1027, "text": "abcdefghijklmnopqrstuvwxyz"}
{"do": "expect", "id": 1027, "text": "abcdefghijklmnopqrstu"}
{"do": "cancel"}
)");
}

} // namespace
} // namespace tb::testing
