// The list screen through the scripted backend: returned key, refusals, confirmations and the
// delete cascade that leaves no orphan transfer half.
#include "entry/CListEditDlg.h"

#include <gmock/gmock.h>

#include "LedgerScreenFixture.h"
#include "entry/ListCommands.h"
#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/ModeDlgIds.h"
#include "resources/ids/TypeDlgIds.h"

namespace tb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the list screen for accounts, modes and types, and checks what a deletion takes with it.
// Run plays a script on one kind of list and gives back the key the screen returns. AddOperation
// and Link prepare operations and transfer pairs, SelectAndDelete builds the steps of a deletion,
// and Memos tells by their memo which operations survived. Link needs the keys of stored
// operations, so both halves are added before it is called.
class ListEditDlgTest : public LedgerScreenFixture {
  protected:
    // Expects kResultOk, so a script has to leave the list through OK or Enter and not by
    // cancelling.
    std::uint32_t Run(ListKind kind, const std::string& script) {
        ui.Script(script);
        CListEditDlg list(ui, app, kind);
        EXPECT_EQ(list.DoModal(), kResultOk);
        EXPECT_TRUE(ui.player().Finished());
        return list.returnedKey();
    }

    // The key in type belongs to the income table when flags hold kOpIncome and to the expense
    // table otherwise; the caller has to pass a matching pair.
    std::uint32_t AddOperation(std::uint32_t account, std::uint32_t type, std::uint8_t flags = 0,
                               const char* memo = "") {
        OperationRecord op{};
        op.accountKey = account;
        op.amount = 10;
        op.currencyIndex = 1;
        op.typeKey = type;
        // A transfer half carries no mode. Other operations pay by "Cash", which must therefore
        // still exist when they are added.
        op.modeKey = flags & kOpTransfer ? 0 : ledger.KeyOf(kModeTable, "Cash");
        op.flags = flags;
        op.date = Date(2004, 3, 1);
        StoreText(op.memo, memo);
        const WriteResult added = app.AddOperation(op);
        EXPECT_TRUE(added);
        return added.key();
    }

    // Links two operations as the halves of one transfer.
    void Link(std::uint32_t a, std::uint32_t b) {
        // Runs once in each direction, so each half ends up with the key of the other. An ASSERT
        // that fails in here leaves only Link, not the test that called it.
        for (auto [self, twin] : {std::pair{a, b}, std::pair{b, a}}) {
            // Read and Rewrite work on row numbers, so the key is turned into one first.
            unsigned index = app.tables().IndexOf(kOperationTable, self);
            OperationRecord op{};
            ASSERT_TRUE(app.tables().operations.Read(index, op));
            op.twinKey = twin;
            ASSERT_TRUE(app.tables().operations.Rewrite(index, op).ok());
        }
    }

    // Gives the memos in table order, which the ElementsAre checks rely on.
    std::vector<std::string> Memos() {
        std::vector<std::string> memos;
        for (unsigned i = 1; i <= app.tables().Count(kOperationTable); ++i) {
            OperationRecord op{};
            EXPECT_TRUE(app.tables().operations.Read(i, op));
            memos.push_back(LoadText(op.memo));
        }
        return memos;
    }

    // `script` then a click on Delete with the record of that name selected.
    ScriptBuilder SelectAndDelete(TableId table, const std::string& name,
                                  ScriptBuilder script = {}) {
        // FindByName counts rows from 1 and the list from 0. The position is fixed when the script
        // is built, before the screen opens, so earlier steps in the script must not move the
        // record.
        int position = static_cast<int>(app.FindByName(table, name)) - 1;
        return script.On(ListEditDlg::kDialog)
            .Select(ListEditDlg::kNameList, position)
            .Click(ListEditDlg::kDeleteButton);
    }
};

// Only the half in Home has the type "Car"; the one in Savings is a "Salary" and must go because
// it is the twin. The "Books" operation belongs to neither and stays.
TEST_F(ListEditDlgTest, DeletingAnExpenseTypeOfATransferHalfDeletesBothHalves) {
    std::uint32_t home = ledger.AddAccount("Home");
    std::uint32_t savings = ledger.AddAccount("Savings");
    std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    std::uint32_t out = AddOperation(home, car, kOpTransfer, "out");
    std::uint32_t in = AddOperation(savings, ledger.KeyOf(kIncomeTypeTable, "Salary"),
                                    kOpTransfer | kOpIncome, "in");
    Link(out, in);
    AddOperation(home, ledger.KeyOf(kExpenseTypeTable, "Books"), 0, "books");

    // The deletion clears the selection, index -1, so Enter returns key 0.
    EXPECT_EQ(Run(ListKind::ExpenseTypes, SelectAndDelete(kExpenseTypeTable, "Car")
                                              .AnswerYes()
                                              .Expect(ListEditDlg::kNameList, {{"index", -1}})
                                              .Enter()),
              0u);
    EXPECT_THAT(Memos(), ElementsAre("books"));
    EXPECT_EQ(ledger.KeyOf(kExpenseTypeTable, "Car"), 0u);
    EXPECT_EQ(app.counts().expenseTypes, 15u);
    auto waits = ui.Events("wait");
    // One event shows the waiting notice and one hides it again. The count is asserted first
    // because both are then read by index.
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0]["text"], "Tallybook is calculating");
    EXPECT_EQ(waits[1]["shown"], false);
    EXPECT_EQ(ui.Events("question")[0]["text"],
              "This action will erase all the operations associated to this type\nDo you want "
              "to continue?");
    ExpectSoundLedger();
}

// Both twins are added before their halves. Deleting a twin that sits ahead of the current row
// moves the later rows up by one, so a walk that ignores this would skip a record and leave an
// orphan.
TEST_F(ListEditDlgTest, DeletingAnAccountWhoseTwinsSitEarlierLeavesNoOrphan) {
    std::uint32_t home = ledger.AddAccount("Home");
    std::uint32_t savings = ledger.AddAccount("Savings");
    std::uint32_t salary = ledger.KeyOf(kIncomeTypeTable, "Salary");
    std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    std::uint32_t twin1 = AddOperation(savings, salary, kOpTransfer | kOpIncome, "twin 1");
    std::uint32_t twin2 = AddOperation(savings, salary, kOpTransfer | kOpIncome, "twin 2");
    AddOperation(savings, car, 0, "savings own");
    Link(AddOperation(home, car, kOpTransfer, "half 1"), twin1);
    Link(AddOperation(home, car, kOpTransfer, "half 2"), twin2);
    AddOperation(home, car, 0, "home own");
    // Two profiles of Home go in around one of Savings, so the deletion has to find both and spare
    // the one between them.
    for (std::uint32_t account : {home, savings, home}) {
        ImportProfileRecord profile{};
        profile.accountKey = account;
        ASSERT_TRUE(app.tables().importProfiles.Insert(profile));
    }

    Run(ListKind::Accounts, SelectAndDelete(kAccountTable, "Home").AnswerYes().Enter());
    EXPECT_THAT(Memos(), ElementsAre("savings own"));
    EXPECT_THAT(RecordNames(app, kAccountTable), ElementsAre("Savings"));
    EXPECT_EQ(app.counts().accounts, 1u);
    // Exactly one profile must be left before row 1 is read and compared with Savings.
    ASSERT_EQ(app.tables().Count(kImportProfileTable), 1u);
    ImportProfileRecord left{};
    ASSERT_TRUE(app.tables().importProfiles.Read(1, left));
    EXPECT_EQ(left.accountKey, savings);
    ExpectSoundLedger();
}

TEST_F(ListEditDlgTest, DeletingAModeDeletesItsOperationsAndNoLeavesEverything) {
    std::uint32_t home = ledger.AddAccount("Home");
    AddOperation(home, ledger.KeyOf(kExpenseTypeTable, "Car"), 0, "cash");
    // The inner call comes first in the script: select, delete, answer No. The outer call then
    // adds the same steps, answered with Yes. The second selection can use the same position
    // because the refusal left the list unchanged.
    Run(ListKind::Modes,
        SelectAndDelete(kModeTable, "Cash", SelectAndDelete(kModeTable, "Cash").AnswerNo())
            .AnswerYes()
            .Enter());
    EXPECT_THAT(Memos(), IsEmpty());
    EXPECT_THAT(RecordNames(app, kModeTable), ElementsAre("Cheque", "Credit Card", "Transfer"));
    EXPECT_EQ(ui.Events("question").size(), 2u);
    // The account that paid by the deleted mode by default now takes the first mode left.
    EXPECT_EQ(ledger.Account(home).defaultModeKey, ledger.KeyOf(kModeTable, "Cheque"));
    ExpectSoundLedger();
}

TEST_F(ListEditDlgTest, DeletingAnExpenseTypeSparesIncomeOperationsOfAnIncomeTypeWithTheSameKey) {
    // Keys are drawn per table: an income type may carry the key of an expense type.
    std::uint32_t home = ledger.AddAccount("Home");
    std::uint32_t car = ledger.KeyOf(kExpenseTypeTable, "Car");
    TypeRecord prize{};
    StoreText(prize.name, "Prize");
    // The key of the expense type "Car" is passed in so that the two tables share a key on
    // purpose.
    ASSERT_TRUE(app.tables().incomeTypes.Insert(prize, car));
    // The inserted name has to be put in order, as the tables are kept sorted by name.
    ASSERT_TRUE(app.tables().incomeTypes.Sort());
    AddOperation(home, car, 0, "car");
    // Has the same typeKey as the operation above and differs by kOpIncome, so a deletion that
    // compared keys alone would take this one too.
    AddOperation(home, car, kOpIncome, "prize");

    Run(ListKind::ExpenseTypes, SelectAndDelete(kExpenseTypeTable, "Car").AnswerYes().Enter());
    EXPECT_THAT(Memos(), ElementsAre("prize"));
    ExpectSoundLedger();
}

// Each refusal is one message closed by AnswerOk. The scripts contain no answer to a question, and
// the check below confirms that none was asked.
TEST_F(ListEditDlgTest, NecessaryRecordsAreRefusedWithoutAQuestion) {
    std::uint32_t only = ledger.AddAccount("Only");
    // Leaves "Salary" as the only income type, which puts it under the rule of the last one.
    for (const char* name : {"Authoring Rights", "Bills", "Other", "Rent", "Stock Options"})
        ASSERT_TRUE(app.DeleteType(ledger.KeyOf(kIncomeTypeTable, name), true));
    struct Case {
        ListKind kind;
        TableId table;
        const char* name;
    } cases[] = {
        {ListKind::Accounts, kAccountTable, "Only"},                 // the last account
        {ListKind::ExpenseTypes, kExpenseTypeTable, "Banking fees"}, // receives the bank fees
        {ListKind::IncomeTypes, kIncomeTypeTable, "Salary"},         // the last income type
    };
    for (const Case& c : cases)
        Run(c.kind, SelectAndDelete(c.table, c.name).AnswerOk().Enter());

    // A protected account, although another one exists.
    ledger.ChangeAccount(only,
                         [](AccountRecord& account) { account.optionFlags |= kAccountProtected; });
    // With a second account present the rule of the last account no longer applies, so the refusal
    // must come from the protection flag.
    ledger.AddAccount("Other");
    Run(ListKind::Accounts, SelectAndDelete(kAccountTable, "Only").AnswerOk().Enter());

    EXPECT_EQ(ui.Events("question").size(), 0u);
    // Three messages from the cases and one from the protected account make four.
    EXPECT_EQ(Messages(), std::vector<std::string>(
                              4, "This element is necessary for the operation of Tallybook."));
    EXPECT_EQ(app.counts().accounts, 2u);
    EXPECT_EQ(app.counts().incomeTypes, 1u);
    EXPECT_NE(ledger.KeyOf(kExpenseTypeTable, "Banking fees"), 0u);
}

// The returned key is that of the row selected when OK is pressed: position 1 is Savings.
TEST_F(ListEditDlgTest, ReturnsTheKeySelectedAtOkAndZeroWithoutSelection) {
    ledger.AddAccount("Home");
    std::uint32_t savings = ledger.AddAccount("Savings");
    EXPECT_EQ(Run(ListKind::Accounts,
                  ScriptBuilder()
                      .Expect(ListEditDlg::kNameList, {{"items", {"Home", "Savings"}}})
                      .Select(ListEditDlg::kNameList, 1)
                      .Click(kControlOk)),
              savings);
    // A new screen starts without a selection; the choice of the previous run is not carried over.
    EXPECT_EQ(Run(ListKind::Accounts, ScriptBuilder().Enter()), 0u);
    // New then OK without a selection returns 0 although a record was created.
    EXPECT_EQ(Run(ListKind::Accounts,
                  ScriptBuilder()
                      .Click(ListEditDlg::kNewButton)
                      .On(AccountDlg::kDialog)
                      .Expect(AccountDlg::kNameField, {{"text", "New name"}})
                      .Type(AccountDlg::kNameField, "Wallet")
                      .Type(AccountDlg::kBalanceField, "5")
                      .Click(kControlOk)
                      .On(ListEditDlg::kDialog)
                      .Expect(ListEditDlg::kNameList, {{"items", {"Home", "Savings", "Wallet"}}})
                      .Enter()),
              0u);
    ExpectSoundLedger();
}

// The list stays open after each message, since the next click and the final Enter still reach it.
TEST_F(ListEditDlgTest, SetAndDeleteWithoutSelectionAskToSelect) {
    Run(ListKind::Modes, ScriptBuilder()
                             .Click(ListEditDlg::kSetButton)
                             .AnswerOk()
                             .Click(ListEditDlg::kDeleteButton)
                             .AnswerOk()
                             .Enter());
    EXPECT_THAT(Messages(),
                ElementsAre("Select an item from the list.", "Select an item from the list."));
}

// Renaming "Cash" to "Wallet" moves it from position 0 to 3 in the sorted list, so the script has
// to select it at its new place. The key returned at the end is still the old one: a rename does
// not draw a new key.
TEST_F(ListEditDlgTest, SetOpensTheScreenOfTheSelectedRecordAndRefillsTheList) {
    // Looked up before the run, because afterwards no mode has this name.
    std::uint32_t cash = ledger.KeyOf(kModeTable, "Cash");
    EXPECT_EQ(Run(ListKind::Modes,
                  ScriptBuilder()
                      .Select(ListEditDlg::kNameList, 0)
                      .Click(ListEditDlg::kSetButton)
                      .On(ModeDlg::kDialog)
                      .Type(ModeDlg::kNameField, "Wallet")
                      .Click(kControlOk)
                      .On(ListEditDlg::kDialog)
                      .Expect(ListEditDlg::kNameList,
                              {{"items", {"Cheque", "Credit Card", "Transfer", "Wallet"}}})
                      .Select(ListEditDlg::kNameList, 3)
                      .Click(ListEditDlg::kSetButton)
                      .On(ModeDlg::kDialog)
                      .Cancel()
                      .On(ListEditDlg::kDialog)
                      .Select(ListEditDlg::kNameList, 3)
                      .Enter()),
              cash);
    ExpectSoundLedger();
}

// After "Gifts" is added, position 1 is still "Bills", with "Authoring Rights" ahead of it.
// Finding that name in the second type screen proves that Set passes on the selected record.
TEST_F(ListEditDlgTest, TypeListsOpenTheTypeScreenForNewAndSet) {
    Run(ListKind::IncomeTypes, ScriptBuilder()
                                   .Click(ListEditDlg::kNewButton)
                                   .On(TypeDlg::kDialog)
                                   .Type(TypeDlg::kNameField, "Gifts")
                                   .Click(kControlOk)
                                   .On(ListEditDlg::kDialog)
                                   .Select(ListEditDlg::kNameList, 1)
                                   .Click(ListEditDlg::kSetButton)
                                   .On(TypeDlg::kDialog)
                                   .Expect(TypeDlg::kNameField, {{"text", "Bills"}})
                                   .Cancel()
                                   .On(ListEditDlg::kDialog)
                                   .Enter());
    // Cancelling the second type screen must not undo the type that the first one saved.
    EXPECT_NE(ledger.KeyOf(kIncomeTypeTable, "Gifts"), 0u);
    ExpectSoundLedger();
}

} // namespace
} // namespace tb::testing
